/*
 * Keeps the quality level and the first-run flag in one saveable record, beside a model that takes
 * its memory limits and render scales from remote settings.
 */
#pragma once

#include "game/models/ModelBase.h"
#include "game/models/device/GraphicsQualityRemoteSettings.h"

namespace Dustreach {

class SettingsModel;

struct GraphicsQualityModelData final : ModelDataBase {
    static constexpr int DefaultQuality = static_cast<int>(QualityLevel::High);

    GraphicsQualityModelData();

    int qualityLevel = DefaultQuality;
    // Saved along with the level, so the memory check runs once for a save rather than at each
    // start.
    bool wasInitialSetupDone = false;

private:
    void DataLoaded(const SavedValues& values) override;
};

/// The player's graphics quality. The first run chooses it from the device's memory.
class GraphicsQualityModel final : public ModelBase {
public:
    explicit GraphicsQualityModel(const SettingsModel& settingsModel);

    [[nodiscard]] QualityLevel Quality() const { return static_cast<QualityLevel>(_data.qualityLevel); }
    void SetQualityLevel(int qualityLevel);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    void OnDataLoaded() override;
    [[nodiscard]] QualityLevel DefineInitialQualityLevel() const;
    void UpdateQualityLevel() const;

    // A reference, not a copy: the settings object that the constructor obtains has to outlive
    // this model.
    const GraphicsQualityRemoteSettings& _settings;
    GraphicsQualityModelData _data;
};

}
