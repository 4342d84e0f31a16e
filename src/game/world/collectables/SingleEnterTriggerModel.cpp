#include "game/world/collectables/SingleEnterTriggerModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/world/collectables/SingleEnterTrigger.h"

namespace Dustreach::Gameplay {

SingleEnterTriggerModelData::SingleEnterTriggerModelData(Scene scene)
    : ModelDataBase(DataGroup::SingleEnterTriggerModel)
{
    for (SingleEnterTrigger* trigger : SceneObjectsRegistry::GetAllGuidOwners<SingleEnterTrigger>()) {
        AddKey(_triggersByKey.emplace_back(trigger->SaveKey("SingleET_", scene), trigger).first);
    }
}

void SingleEnterTriggerModelData::DataLoaded(const SavedValues& values)
{
    for (const auto& [key, trigger] : _triggersByKey) {
        trigger->Init(GetBool(values, key, false));
    }
}

void SingleEnterTriggerModelData::PrepareUpdatesToSave()
{
    for (const auto& [key, trigger] : _triggersByKey) {
        if (trigger && TakeChange(trigger->ChangeMark())) {
            AddUpdate(key, trigger->Entered());
        }
    }
}

SingleEnterTriggerModel::SingleEnterTriggerModel(ScenesModel& scenes, CharacterInteractionModel& interaction)
    : _data(scenes.CurrentScene())
{
    interaction.InteractionStarted.Subscribe(this, [](IInteractable& touched) {
        if (auto* trigger = dynamic_cast<SingleEnterTrigger*>(&touched)) {
            trigger->OnEntered();
        }
    });
}

}
