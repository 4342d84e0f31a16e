/*
 * Builds the idle loot and hunt managers once the saved data is there, and sums up their state for
 * the rest of the game. The second tick runs from construction on, so the queries here accept
 * managers that do not exist yet and count them as nothing.
 */
#include "game/expeditions/scavenge/ScavengeModel.h"

#include "game/models/TimeModel.h"
#include "game/ui/common/FloatingTextPanel.h"

namespace Dustreach {

ScavengeModel::ScavengeModel(SettingsModel& settings, TimeModel& time, UIModel& ui, InventoryModel& inventory,
    ScenesModel& scenes, IStatisticsStorage& statistics, StoreModel& store, FlyingResourcesFacadeModel& flying,
    ExpeditionsFacadeModel& expeditions)
    : _settings(settings)
    , _time(time)
    , _ui(ui)
    , _inventory(inventory)
    , _scenes(scenes)
    , _statistics(statistics)
    , _store(store)
    , _flying(flying)
    , _expeditions(expeditions)
{
    time.SecondsTick.Subscribe(this, [this] { NotificationCountChanged.Raise(GetActiveNotificationCount()); });
}

int ScavengeModel::GetActiveNotificationCount() const
{
    const int idle = _idleLootManager && _idleLootManager->LootTimeCompleted() ? 1 : 0;
    const int hunt = _huntLootManager && _huntLootManager->IsReadyToCollect() ? 1 : 0;
    return idle + hunt;
}

bool ScavengeModel::IsAnyScavengeLootInProgress() const
{
    // A started hunt that is not ready counts, and so does an idle loot that is still filling up.
    // A full idle loot does not.
    return (_huntLootManager && _huntLootManager->HuntInProgress())
        || (_idleLootManager && !_idleLootManager->LootTimeCompleted());
}

void ScavengeModel::ShowFloatingText(std::string text)
{
    UI::ShowFloatingText(_ui, std::move(text));
}

void ScavengeModel::Dispose()
{
    // The managers hold their own subscriptions, which ending this model's does not touch.
    EndSubscriptions();
    if (_idleLootManager) {
        _idleLootManager->Dispose();
    }
    if (_huntLootManager) {
        _huntLootManager->Dispose();
    }
}

void ScavengeModel::OnDataLoaded()
{
    // Comes first because both managers keep a reference to it. The idle manager reads the saved
    // start time in its constructor, so it can't be built before the data has loaded.
    _rewardController = Make<ScavengeRewardController>(_ui, _settings, _inventory, _flying);
    _idleLootManager =
        Make<ScavengeIdleLootManager>(_settings, _time, _data, *_rewardController, _statistics, _expeditions);
    _huntLootManager = Make<ScavengeHuntLootManager>(
        _settings, _time, _data, *_rewardController, _scenes, _statistics, _inventory, _store, *this);
}

}
