/*
 * Reads the memory limits and the render scale of each quality level from the remote
 * configuration, on each call rather than from a copy kept here.
 */
#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

/// Also the index of the engine's quality level.
ENGINE_ENUM(QualityLevel, Low, Medium, High);

/// Memory sizes are in megabytes.
class GraphicsQualityRemoteSettings : RemoteSettingsView {
public:
    // GraphicsQualityModel treats this as an inclusive upper bound: a device with exactly this
    // much memory still counts as poor.
    [[nodiscard]] int PoorHardwareRamSize() const { return Config().graphicsPoorHardwareRamSize; }
    [[nodiscard]] int PoorHardwareVideoMemorySize() const { return Config().graphicsPoorHardwareVideoMemorySize; }
    [[nodiscard]] int NormalHardwareRamSize() const { return Config().graphicsNormalHardwareRamSize; }
    [[nodiscard]] int NormalHardwareVideoMemorySize() const { return Config().graphicsNormalHardwareVideoMemorySize; }

    /// 0 when the configuration gives none.
    [[nodiscard]] float RenderScale(QualityLevel level) const
    {
        switch (level) {
        case QualityLevel::Low: return Config().graphicsPoorRenderScale;
        case QualityLevel::Medium: return Config().graphicsNormalRenderScale;
        case QualityLevel::High: return Config().graphicsHighRenderScale;
        // A number cast to QualityLevel need not be a member; 0 makes UpdateQualityLevel leave the
        // scale alone.
        default: return 0.0f;
        }
    }
};

}
