/*
 * Holds the scavenging balance and the location resources as parsed values, which the loot
 * managers read by reference through the settings.
 */
#pragma once

#include "game/items/rewards/LocationResourcesPool.h"
#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

/// The balance of scavenging, in minutes and counts.
struct ScavengeLootConversionStats {
    int idleMinCollectTimeInMinutes = 0;
    // Caps the minutes behind every idle amount, so coins and crystals stop growing here too.
    int idleMaxCollectTimeInMinutes = 0;
    int idleMaxDraftCount = 0;
    // Below this no draft is given; it does not shift the start of counting. The equipment minimum
    // works the same way.
    int idleMinDraftCollectTimeInMinutes = 0;
    int idleMaxDraftCollectTimeInMinutes = 0;
    int idleMaxEquipmentCount = 0;
    int idleMinEquipmentCollectTimeInMinutes = 0;
    int idleMaxEquipmentCollectTimeInMinutes = 0;
    int huntInAppMultiplier = 0;
    int huntMaxCollectTimeInMinutes = 0;
    int huntMaxCoinTimeInMinutes = 0;
    int huntRequiredEnergyToStart = 0;
    int huntMaxDraft = 0;
    int huntMaxEquipmentCount = 0;

    void Describe(Fields& fields);
};

// The base is private, so Config() serves the getters here but is not open to users of the class.
class ScavengeRemoteSettings : RemoteSettingsView {
public:
    ScavengeRemoteSettings();

    [[nodiscard]] const ScavengeLootConversionStats& LootConversionStats() const { return _lootConversionStats; }
    /// Shared with the daily missions' rewards.
    [[nodiscard]] const LocationResourcesWrapper& LocationResources() const { return _locationResources; }
    /// An absolute task number.
    [[nodiscard]] int TaskToShowScavengeButton() const { return Config().taskToShowScavengeButton; }

private:
    ScavengeLootConversionStats _lootConversionStats;
    LocationResourcesWrapper _locationResources;
};

}
