#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class ScenesModel;
class SettingsModel;

struct DestructibleObjectsHealthSettings {
    std::map<int, float> hpByLevel;

    void Describe(Fields& fields) { fields.Add("hpByLevel", hpByLevel); }
    /// -1 for a level that is not listed.
    [[nodiscard]] float GetHpForLevel(int level) const
    {
        return hpByLevel.contains(level) ? hpByLevel.at(level) : -1.0f;
    }
};

}

namespace Dustreach::Gameplay {

class DestructibleObject;
class IExpeditionRuns;

class DestructibleObjectsModelData final : public ModelDataBase {
public:
    /// A run neither writes nor reads their health: every one starts whole.
    DestructibleObjectsModelData(Scene scene, const DestructibleObjectsHealthSettings& hpSettings, bool saveProgress);

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    const DestructibleObjectsHealthSettings& _hpSettings;
    std::vector<std::pair<std::string, Handle<DestructibleObject>>> _objectsByKey;
    bool _saveProgress;
};

/// Remembers the health of the scene's destructibles.
class DestructibleObjectsModel final : public ModelBase {
public:
    DestructibleObjectsModel(ScenesModel& scenes, SettingsModel& settings, const IExpeditionRuns& expeditions);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    DestructibleObjectsModelData _data;
};

}
