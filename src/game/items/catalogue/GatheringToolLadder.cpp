/*
 * Turns a starter and a list of tiers into one complete tool definition for each level.
 */
#include "game/items/catalogue/GatheringToolLadder.h"

namespace Dustreach {

void GatheringToolLadder::Tier::Describe(Fields& fields)
{
    fields.Add("nameSingular", nameSingular);
    fields.Optional("namePlural", namePlural);
    fields.Add("icon", icon);
    fields.Add("view", view);
    fields.Optional("damage", damage);
}

void GatheringToolLadder::Describe(Fields& fields)
{
    fields.Add("starter", _starter);
    fields.Add("tiers", _tiers);
    fields.Add("damageByLevel", _damageByLevel);
}

std::vector<GatheringToolItemSettings> GatheringToolLadder::Expand() const
{
    // Two tiers give a top level of 8, and with the starter at level 0 that makes 9 tools.
    const int topLevel = static_cast<int>(_tiers.size()) * LevelsPerTier;
    if (topLevel > MaxLevel) {
        throw ContentError(fmt::format("there are ids for {} tiers of tools", MaxLevel / LevelsPerTier));
    }
    std::vector<GatheringToolItemSettings> tools;
    for (int level = 0; level <= topLevel; ++level) {
        // Levels 1 to 4 copy the first tier and 5 to 8 the second, as (5 - 1) / 4 = 1.
        auto& tool = tools.emplace_back(level == 0 ? _starter : _tiers[(level - 1) / LevelsPerTier]);
        tool.id = IdOfLevel(level);
        tool.level = level;
        for (const auto& [kind, series] : _damageByLevel) {
            // Damage that the tier wrote itself stays, because `try_emplace` doesn't replace an
            // existing kind.
            tool.damage.try_emplace(kind, static_cast<float>(series.RoundedAt(level - 1)));
        }
    }
    return tools;
}

}
