#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "game/items/perks/PerksSettings.h"

namespace Dustreach {

/// Stat values are fractions: 0.025 is 2.5 %.
struct PerkStatSettingsRemote {
    PerkStatType statType = PerkStatType::DamageCritChance;
    /// What the first perk of this stat gives, and what every later one gives for each of its counts.
    float defaultValue = 0.0f;
    float valueIncreasePerLevel = 0.0f;

    void Describe(Fields& fields);
};

struct PerkTierSettingsRemote {
    PerkTierType tier = PerkTierType::Primary;
    /// The primary tier's is the height of the whole tree.
    int maxLevel = 0;
    int basePrice = 0;
    ResourceSerializable pricePerLevel;
    /// Levels from one perk to the next; 0 for a single perk.
    int periodicity = 0;
    int levelToStartFrom = 0;

    void Describe(Fields& fields);
    [[nodiscard]] bool HasPerkAt(int level) const;
};

struct PerksTierTypeSettingsPair {
    PerkTierType perkTier = PerkTierType::Primary;
    PerkTierSettingsRemote tierSettings;

    void Describe(Fields& fields);
};

class PerksSettingsRemote {
public:
    void Describe(Fields& fields);

    /// Null, with an error in the log, for what is not listed.
    [[nodiscard]] const PerkStatSettingsRemote* GetForStat(PerkStatType type) const;
    [[nodiscard]] const PerkTierSettingsRemote* GetForTier(PerkTierType tier) const;
    [[nodiscard]] const std::vector<PerksTierTypeSettingsPair>& PerkTiers() const { return _perkTiers; }
    /// The absolute task number from which perks are offered.
    [[nodiscard]] int TaskToUnlockPerks() const;

private:
    std::vector<PerkStatSettingsRemote> _stats;
    std::vector<PerksTierTypeSettingsPair> _perkTiers;
};

}
