#include "game/world/collectables/CollectableObjectsModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/world/collectables/CollectableObject.h"

namespace Dustreach::Gameplay {

CollectableObjectsModelData::CollectableObjectsModelData(Scene scene)
    : ModelDataBase(DataGroup::CollectableObjectsModel)
{
    for (CollectableObject* object : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        AddKey(_objectsByKey.emplace_back(object->SaveKey("Collectable_", scene), object).first);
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
        if (object) {
            AddUpdate(key, object->IsCollected());
        }
    }
}

CollectableObjectsModel::CollectableObjectsModel(ScenesModel& scenes)
    : _data(scenes.CurrentScene())
{
}

}
