/*
 * Reads the local perk patterns and stat texts and looks them up by tier or stat.
 */
#include "game/items/perks/PerksSettings.h"

namespace Dustreach {

void PerkSettings::Describe(Fields& fields)
{
    fields.Add("stat", stat);
    // The count multiplies a stat's increase, so 0 would make a later perk of that stat worth
    // nothing.
    fields.Optional("count", count).AtLeast(1);
    fields.Add("unlockedSprite", unlockedSprite);
    fields.Add("lockedSprite", lockedSprite);
}

void PerkStatSettings::Describe(Fields& fields)
{
    fields.Add("name", name);
    fields.Add("description", description);
}

void PerksSettings::Describe(Fields& fields)
{
    fields.Add("perks", _perks);
    fields.Add("stats", _stats);
}

std::span<const PerkSettings> PerksSettings::GetPerksOfTier(PerkTierType tier) const
{
    const auto found = _perks.find(tier);
    if (found == _perks.end()) {
        OrvoLogger::LogError("Perks of tier {} are not found in the local settings.", tier);
        return {};
    }
    // A view of the stored vector, not a copy, so it must not outlive these settings or a change
    // to the vector.
    return found->second;
}

const PerkStatSettings* PerksSettings::GetStat(PerkStatType type) const
{
    const auto found = _stats.find(type);
    if (found == _stats.end()) {
        OrvoLogger::LogError("Local settings are not found for stat of type {}.", type);
        return nullptr;
    }
    return &found->second;
}

}
