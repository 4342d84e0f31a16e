/*
 * Keeps one health value and one bags flag for the horse and pushes them to each Horse in the
 * scene. The constructor collects the horses, OnDataLoaded brings them to the saved state, and
 * later changes go to both the horses and the data before or after a save request.
 */
#include "game/world/horse/HorseModel.h"

#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/tasks/Task.h"
#include "game/gameplay/tasks/TaskKindSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/world/Health.h"
#include "game/world/horse/Horse.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float SicknessDamage = 1.0f;

}

HorseModelData::HorseModelData()
    : ModelDataBase(DataGroup::HorseModel)
{
    Keep("HorseCurrentHealth", currentHealth);
    Keep("HasHorseBags", hasBags);
}

HorseModel::HorseModel(ScenesModel& scenes, SettingsModel& settings, GameplaySessionModel& session)
    : _settings(settings.Local().Horse())
{
    // Inactive horses are included, so one that is shown later has the right state too.
    const auto horses = GameplaySceneContext::Of(scenes).Host().Root().FindAllInChildren<Horse>(Inactive::Include);
    _horses.assign(horses.begin(), horses.end());
    session.CurrentTaskChanged.Subscribe(this, [this](Task& completed, Task*) { HandleTaskCompleted(completed); });
}

void HorseModel::MakeSick()
{
    for (const Handle<Horse>& horse : _horses) {
        Hurt(*horse, SicknessDamage);
    }
    SavingModel::Instance().SaveAllNowAndAtEndOfFrame();
}

void HorseModel::Heal()
{
    for (const Handle<Horse>& horse : _horses) {
        // Healing is negative damage: at 2 of 3 health this passes 2 - 3 = -1.
        Hurt(*horse, horse->GetHealth().Current() - horse->GetHealth().Max());
    }
    SavingModel::Instance().SaveAllNowAndAtEndOfFrame();
}

void HorseModel::OnDataLoaded()
{
    // A first run has no saved health and starts full.
    if (_data.currentHealth == HorseModelData::NeverSaved) {
        _data.currentHealth = _settings.maxHealth;
    }
    for (const Handle<Horse>& horse : _horses) {
        horse->Init(_settings.maxHealth, _data.hasBags);
        // Init has just filled the health, so the missing part is taken off again: with a maximum
        // of 3 and 2 saved, the damage is 1. A damage of 0 still matters, as it refreshes the sick
        // look.
        horse->ApplyDamage(_settings.maxHealth - _data.currentHealth);
    }
}

void HorseModel::HandleTaskCompleted(const Task& task)
{
    const auto* upgrade = task.SettingsAs<UpgradeObjectTaskSettings>();
    if (!upgrade || upgrade->objectId != TaskObjectId::UpgradeHorseNatives) {
        return;
    }
    _data.hasBags = true;
    SavingModel::Instance().SaveAllNowAndAtEndOfFrame();
    for (const Handle<Horse>& horse : _horses) {
        horse->ActivateBags(true);
    }
}

void HorseModel::Hurt(Horse& horse, float damage)
{
    horse.ApplyDamage(damage);
    // All horses write to the same value, so the last one hurt decides what is saved.
    _data.currentHealth = horse.GetHealth().Current();
}

}
