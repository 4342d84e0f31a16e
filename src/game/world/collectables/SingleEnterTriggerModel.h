#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class ScenesModel;
}

namespace Dustreach::Gameplay {

class CharacterInteractionModel;
class SingleEnterTrigger;

class SingleEnterTriggerModelData final : public ModelDataBase {
public:
    explicit SingleEnterTriggerModelData(Scene scene);

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    std::vector<std::pair<std::string, Handle<SingleEnterTrigger>>> _triggersByKey;
};

/// Sets the scene's one-shot triggers off, and remembers which have been entered.
class SingleEnterTriggerModel final : public ModelBase {
public:
    SingleEnterTriggerModel(ScenesModel& scenes, CharacterInteractionModel& interaction);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    SingleEnterTriggerModelData _data;
};

}
