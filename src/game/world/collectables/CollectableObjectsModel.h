#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class ScenesModel;
}

namespace Dustreach::Gameplay {

class CollectableObject;

class CollectableObjectsModelData final : public ModelDataBase {
public:
    explicit CollectableObjectsModelData(Scene scene);

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    std::vector<std::pair<std::string, Handle<CollectableObject>>> _objectsByKey;
};

/// Remembers which of the scene's collectables are gone.
class CollectableObjectsModel final : public ModelBase {
public:
    explicit CollectableObjectsModel(ScenesModel& scenes);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    CollectableObjectsModelData _data;
};

}
