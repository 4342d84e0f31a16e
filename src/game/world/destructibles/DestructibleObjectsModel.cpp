/*
 * Carries health between the save and the destructibles of the current scene. The constructor
 * pairs each registered object with its save key, DataLoaded initialises them from the saved
 * values, and PrepareUpdatesToSave queues changed health. The registry is read just once, so the
 * objects must be in it before construction.
 */
#include "game/world/destructibles/DestructibleObjectsModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/models/SettingsModel.h"
#include "game/models/saving/LocationFields.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach::Gameplay {

DestructibleObjectsModelData::DestructibleObjectsModelData(
    Scene scene, const DestructibleObjectsHealthSettings& hpSettings, bool saveProgress)
    : ModelDataBase(DataGroup::DestructibleObjectsModel)
    , _hpSettings(hpSettings)
    , _saveProgress(saveProgress)
{
    for (DestructibleObject* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
        const std::string& key =
            _objectsByKey.emplace_back(object->SaveKey(LocationFields::Destructible, scene), object).first;
        if (saveProgress) {
            AddKey(key);
        }
    }
}

void DestructibleObjectsModelData::DataLoaded(const SavedValues& values)
{
    for (const auto& [key, object] : _objectsByKey) {
        const float forLevel = _hpSettings.GetHpForLevel(object->Level());
        // A level missing from the settings gives -1, and a listed 0 fails the test too; both keep
        // the maximum of the object's own Health.
        const float maxHealth = forLevel > 0.0f ? forLevel : object->GetHealth().Max();
        const float saved = GetFloat(values, key, maxHealth);
        // NaN would pass through the clamp in Init, so it counts as full health.
        object->Init(std::isnan(saved) ? maxHealth : saved, maxHealth);
    }
}

void DestructibleObjectsModelData::PrepareUpdatesToSave()
{
    for (const auto& [key, object] : _objectsByKey) {
        // The order matters: without saving, or for an object that is gone, the change mark isn't
        // touched.
        if (_saveProgress && object && TakeChange(object->GetHealth().ChangeMark())) {
            AddUpdate(key, object->GetHealth().Current());
        }
    }
}

DestructibleObjectsModel::DestructibleObjectsModel(
    ScenesModel& scenes, SettingsModel& settings, const IExpeditionRuns& expeditions)
    : _data(scenes.CurrentScene(), settings.Local().DestructibleObjectsHealth(), !expeditions.IsExpeditionActive())
{
}

}
