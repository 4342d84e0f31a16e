#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"

namespace Dustreach {

ENGINE_ENUM(PerkTierType, Primary, Secondary);
ENGINE_ENUM(PerkStatType, DamageCritChance, AdditionalDamage, CritDamage, DamageResistance, GatheringCritChance,
    ExtraDropChance);

/// One step of a tier's repeating pattern.
struct PerkSettings {
    PerkStatType stat = PerkStatType::DamageCritChance;
    /// How many of the stat's usual increases it gives.
    int count = 1;
    LazyAsset<Sprite> unlockedSprite;
    LazyAsset<Sprite> lockedSprite;

    void Describe(Fields& fields);
};

struct PerkStatSettings {
    std::string name;
    std::string description;

    void Describe(Fields& fields);
};

/// The designers' half of the perk tree: patterns, words and pictures. The numbers are remote.
class PerksSettings {
public:
    void Describe(Fields& fields);

    /// Empty and null, with an error in the log, for what is not listed.
    [[nodiscard]] std::span<const PerkSettings> GetPerksOfTier(PerkTierType tier) const;
    [[nodiscard]] const PerkStatSettings* GetStat(PerkStatType type) const;

private:
    std::map<PerkTierType, std::vector<PerkSettings>> _perks;
    std::map<PerkStatType, PerkStatSettings> _stats;
};

}
