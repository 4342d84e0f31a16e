/*
 * Links the scene's one-shot triggers to the character's interactions and to the save. The model
 * passes a touch on to the trigger, which marks itself changed on its first entry, and the data
 * writes only the marked ones. During a run nothing is saved, yet the triggers are still listed.
 */
#include "game/world/collectables/SingleEnterTriggerModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/models/saving/LocationFields.h"
#include "game/world/collectables/SingleEnterTrigger.h"

namespace Dustreach::Gameplay {

SingleEnterTriggerModelData::SingleEnterTriggerModelData(Scene scene, bool saveProgress)
    : ModelDataBase(DataGroup::SingleEnterTriggerModel)
    , _saveProgress(saveProgress)
{
    for (SingleEnterTrigger* trigger : SceneObjectsRegistry::GetAllGuidOwners<SingleEnterTrigger>()) {
        const std::string& key =
            _triggersByKey.emplace_back(trigger->SaveKey(LocationFields::SingleEnterTrigger, scene), trigger).first;
        // Without saving, no key is requested, but the trigger stays in the list, as DataLoaded
        // still has to initialize it for those who wait for that.
        if (saveProgress) {
            AddKey(key);
        }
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
        // The mark is tested last, so it is left alone when no update would follow.
        if (_saveProgress && trigger && TakeChange(trigger->ChangeMark())) {
            AddUpdate(key, trigger->Entered());
        }
    }
}

SingleEnterTriggerModel::SingleEnterTriggerModel(
    ScenesModel& scenes, CharacterInteractionModel& interaction, const IExpeditionRuns& expeditions)
    : _data(scenes.CurrentScene(), !expeditions.IsExpeditionActive())
{
    interaction.InteractionStarted.Subscribe(this, [](IInteractable& touched) {
        if (auto* trigger = dynamic_cast<SingleEnterTrigger*>(&touched)) {
            trigger->OnEntered();
        }
    });
}

}
