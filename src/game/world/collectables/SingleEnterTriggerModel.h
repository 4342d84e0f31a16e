#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class ScenesModel;
}

namespace Dustreach::Gameplay {

class CharacterInteractionModel;
class IExpeditionRuns;
class SingleEnterTrigger;

class SingleEnterTriggerModelData final : public ModelDataBase {
public:
    /// A run neither writes nor reads the triggers.
    SingleEnterTriggerModelData(Scene scene, bool saveProgress);

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    std::vector<std::pair<std::string, Handle<SingleEnterTrigger>>> _triggersByKey;
    bool _saveProgress;
};

/// Sets the scene's one-shot triggers off, and remembers which have been entered.
class SingleEnterTriggerModel final : public ModelBase {
public:
    SingleEnterTriggerModel(
        ScenesModel& scenes, CharacterInteractionModel& interaction, const IExpeditionRuns& expeditions);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    SingleEnterTriggerModelData _data;
};

}
