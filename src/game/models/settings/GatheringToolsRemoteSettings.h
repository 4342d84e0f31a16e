/*
 * Serves the gathering tools' settings in two ways: plain numbers are looked up in the remote
 * configuration at each call, while the upgrade times are parsed once and stay as they were when
 * the view was made.
 */
#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

struct GatheringToolUpgradeTimes {
    /// In seconds.
    std::vector<float> times;

    void Describe(Fields& fields) { fields.Optional("times", times); }
};

class GatheringToolsRemoteSettings : RemoteSettingsView {
public:
    [[nodiscard]] float GlobalDamageMultiplier() const { return Config().gatheringToolDamageMultiplier; }
    [[nodiscard]] float BaseGatheringCritMultiplier() const { return Config().baseGatheringCritMultiplier; }
    [[nodiscard]] int GatheringPerkExtraDrop() const { return Config().gatheringPerkExtraDrop; }
    [[nodiscard]] int InitialFlamethrowerFuel() const { return Config().initialFlamethrowerFuel; }
    [[nodiscard]] const GatheringToolUpgradeTimes& GetGatheringToolUpgradeTimes() const { return _upgradeTimes; }

private:
    // Callers get a reference to this member, so it is valid only while the view lives.
    GatheringToolUpgradeTimes _upgradeTimes =
        PlexoraConfig::Parse<GatheringToolUpgradeTimes>(&RemoteGameConfig::gatheringToolUpgradeTimes);
};

}
