/*
 * Saves and restores which collectables have been taken, under a key made from the scene and the
 * object's id. The order at construction matters: a run's own collectables are placed first, then
 * the data lists what is registered, and later loads and saves work from that list. Collecting one
 * of the placed objects is also passed on through the model's own event.
 */
#include "game/world/collectables/CollectableObjectsModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/models/saving/LocationFields.h"
#include "game/world/collectables/CollectableObject.h"

namespace Dustreach::Gameplay {

CollectableObjectsModelData::CollectableObjectsModelData(Scene scene)
    : ModelDataBase(DataGroup::CollectableObjectsModel)
{
    for (CollectableObject* object : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        AddKey(_objectsByKey.emplace_back(object->SaveKey(LocationFields::Collectable, scene), object).first);
    }
}

void CollectableObjectsModelData::DataLoaded(const SavedValues& values)
{
    for (const auto& [key, object] : _objectsByKey) {
        object->Init(GetBool(values, key, false));
    }
}

void CollectableObjectsModelData::PrepareUpdatesToSave()
{
    for (const auto& [key, object] : _objectsByKey) {
        // An object that no longer exists gets no update; the others are written whether changed
        // or not.
        if (object) {
            AddUpdate(key, object->IsCollected());
        }
    }
}

// Relies on _spawnedCollectables being declared before _data, as the placing fills it while _data
// is being built.
CollectableObjectsModel::CollectableObjectsModel(ScenesModel& scenes, IExpeditionRuns& expeditions)
    : _data(PlaceExpeditionCollectables(scenes, expeditions))
{
}

Scene CollectableObjectsModel::PlaceExpeditionCollectables(const ScenesModel& scenes, IExpeditionRuns& expeditions)
{
    for (const Handle<CollectableObject>& placed : expeditions.PlaceCollectables()) {
        placed->Collected.Subscribe(
            this, [this](CollectableObject& object) { SpawnedCollectableCollected.Raise(object); });
        _spawnedCollectables.push_back(placed);
    }
    return scenes.CurrentScene();
}

void CollectableObjectsModel::Dispose()
{
    for (const Handle<CollectableObject>& placed : _spawnedCollectables) {
        if (placed) {
            placed->Collected.Unsubscribe(this);
        }
    }
    _spawnedCollectables.clear();
}

}
