#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class ScenesModel;
}

namespace Dustreach::Gameplay {

class CollectableObject;
class IExpeditionRuns;

class CollectableObjectsModelData final : public ModelDataBase {
public:
    explicit CollectableObjectsModelData(Scene scene);

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    std::vector<std::pair<std::string, Handle<CollectableObject>>> _objectsByKey;
};

/// Remembers which of the scene's collectables are gone. A run first places its own at random points of its scene,
/// leaving out those that only serve goals already met.
class CollectableObjectsModel final : public ModelBase {
public:
    CollectableObjectsModel(ScenesModel& scenes, IExpeditionRuns& expeditions);

    /// One of those that the run placed.
    Event<CollectableObject&> SpawnedCollectableCollected;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

private:
    /// Returns the scene, so that the data is built after the placing.
    Scene PlaceExpeditionCollectables(const ScenesModel& scenes, IExpeditionRuns& expeditions);

    std::vector<Handle<CollectableObject>> _spawnedCollectables;
    CollectableObjectsModelData _data;
};

}
