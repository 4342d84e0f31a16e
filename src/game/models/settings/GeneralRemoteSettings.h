/*
 * Looks up general gameplay numbers and switches in the remote configuration at each call, turning
 * some of the integer switches into booleans.
 */
#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

class GeneralRemoteSettings : RemoteSettingsView {
public:
    [[nodiscard]] float BaseItemFindValue() const { return Config().baseItemFindValue; }
    [[nodiscard]] int MaxEnergy() const { return Config().energyMax; }
    /// Seconds for one unit.
    [[nodiscard]] std::int64_t EnergyRegenDuration() const { return Config().energyRegenDuration; }
    /// On when above 0.
    [[nodiscard]] int ShowDestroyTaskWindows() const { return Config().showDestroyTaskWindows; }
    // Exactly 1 turns this on: 0, 2 and -1 all leave it off, whereas ShowDestroyTaskWindows counts
    // 2 as on.
    [[nodiscard]] bool HideResourcesPanelOnMove() const { return Config().hideResourcesPanelOnMove == 1; }
    [[nodiscard]] bool GoToObjectOnFix() const { return Config().goToObjectOnFix == 1; }
    // Absolute task numbers.
    [[nodiscard]] int TaskToShowDailyMissionsButton() const { return Config().taskToShowDailyMissionsButton; }
    [[nodiscard]] int AlienMinesAvailabilityTask() const { return Config().alienMinesAvailabilityTask; }
};

}
