#pragma once

#include "game/Prelude.h"

namespace Dustreach {
class AdSettings;
class ICraftingItem;
class SettingsModel;
class TimeModel;
}

namespace Dustreach::UI {

/// How far a running batch has come, as the HUD shows it.
struct CraftCountdown {
    CraftCountdown(const TimeModel& time, const SettingsModel& settings, const ICraftingItem& batch);

    /// Of the whole batch, from 0 to 1.
    float progress = 0.0f;
    std::string timeLeft;
    /// Enough time is left for a skip to be offered.
    bool canSkip = false;
};

}
