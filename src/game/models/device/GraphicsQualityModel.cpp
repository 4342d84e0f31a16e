/*
 * Applies the stored quality level to the engine, together with the render scale and shadow
 * keyword that depend on it. Loading the data and changing the level both end in
 * UpdateQualityLevel, so the engine follows the data from one place.
 */
#include "game/models/device/GraphicsQualityModel.h"

#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

namespace {

constexpr float MinRenderScale = 0.1f;

}

GraphicsQualityModelData::GraphicsQualityModelData()
    : ModelDataBase(DataGroup::GraphicsQualityModel)
{
    Keep("GraphicsQualityLevel", qualityLevel);
    Keep("WasGraphicsQualityInitialSetupDone", wasInitialSetupDone);
}

void GraphicsQualityModelData::DataLoaded(const SavedValues&)
{
    // The save holds a plain number that is cast back to the enumeration, so one that matches no
    // member falls back to the default.
    if (!IsEnumMember(static_cast<QualityLevel>(qualityLevel))) {
        qualityLevel = DefaultQuality;
    }
}

GraphicsQualityModel::GraphicsQualityModel(const SettingsModel& settingsModel)
    : _settings(settingsModel.Remote().GraphicsQualitySettings())
{
}

void GraphicsQualityModel::SetQualityLevel(int qualityLevel)
{
    _data.qualityLevel = qualityLevel;
    UpdateQualityLevel();
}

void GraphicsQualityModel::OnDataLoaded()
{
    // The exchange sets the flag as it reads it, so later loads keep the saved level.
    if (!std::exchange(_data.wasInitialSetupDone, true)) {
        _data.qualityLevel = static_cast<int>(DefineInitialQualityLevel());
    }
    UpdateQualityLevel();
}

QualityLevel GraphicsQualityModel::DefineInitialQualityLevel() const
{
    const int ram = Device::SystemMemoryMegabytes();
    const int videoMemory = Device::GraphicsMemoryMegabytes();
    // The weaker memory decides, and the limits are inclusive: with poor limits of 2048 and 512, a
    // device with 8192 and 512 gets Low.
    if (ram <= _settings.PoorHardwareRamSize() || videoMemory <= _settings.PoorHardwareVideoMemorySize()) {
        return QualityLevel::Low;
    }
    if (ram <= _settings.NormalHardwareRamSize() || videoMemory <= _settings.NormalHardwareVideoMemorySize()) {
        return QualityLevel::Medium;
    }
    return QualityLevel::High;
}

void GraphicsQualityModel::UpdateQualityLevel() const
{
    Graphics::SetQualityLevel(_data.qualityLevel);
    // A scale of 0, for none configured, is below the minimum and leaves the engine's current
    // scale as it is.
    if (const float renderScale = _settings.RenderScale(Quality()); renderScale >= MinRenderScale) {
        Graphics::SetRenderScale(renderScale);
    }
    Graphics::SetKeyword(GraphicsName::DisableShadowsKeyword, Quality() == QualityLevel::Low);
}

}
