/*
 * Reads the tool booster's values from the remote configuration anew at each call, so a caller
 * that needs one steady value must keep its own copy.
 */
#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

class BoostersRemoteSettings : RemoteSettingsView {
public:
    [[nodiscard]] float ToolBoosterMultiplier() const { return Config().toolBoosterMultiplier; }
    [[nodiscard]] int ToolBoosterDuration() const { return Config().toolBoosterDuration; }
    /* The count comes out as a float, unlike the whole numbers beside it. */
    [[nodiscard]] float ToolBoosterFreeCount() const { return static_cast<float>(Config().toolBoosterFreeCount); }
    [[nodiscard]] int ToolBoosterCooldown() const { return Config().toolBoosterCooldown; }
    [[nodiscard]] int TaskToShowToolBoosterOffer() const { return Config().taskToShowToolBoosterOffer; }
};

}
