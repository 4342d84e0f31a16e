#pragma once

#include "framework/Series.h"
#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach {

/// The main tool as content writes it: one look for every four levels, and its damage as a rule.
class GatheringToolLadder {
public:
    static constexpr int LevelsPerTier = 4;
    static constexpr int MaxLevel =
        static_cast<int>(ItemId::GatheringToolT8L4) - static_cast<int>(ItemId::GatheringToolT0L0);

    [[nodiscard]] static constexpr ItemId IdOfLevel(int level)
    {
        return static_cast<ItemId>(static_cast<int>(ItemId::GatheringToolT0L0) + level);
    }

    void Describe(Fields& fields);
    /// One definition for each level, from 0.
    [[nodiscard]] std::vector<GatheringToolItemSettings> Expand() const;

private:
    struct Tier : GatheringToolItemSettings {
        void Describe(Fields& fields);
    };

    Tier _starter;
    std::vector<Tier> _tiers;
    std::map<GatheringDamage, Series> _damageByLevel;
};

}
