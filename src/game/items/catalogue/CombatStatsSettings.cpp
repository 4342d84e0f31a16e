/*
 * Reads the labels, icons and perk texts from content and looks them up, answering a missing entry
 * without a word in the log.
 */
#include "game/items/catalogue/CombatStatsSettings.h"

namespace Dustreach {

void CombatStatSettings::Describe(Fields& fields)
{
    fields.Add("label", label);
    fields.Add("icon", icon);
}

void CombatStatsSettings::Describe(Fields& fields)
{
    fields.Add("combatStats", _combatStats);
    fields.Add("perkDescriptions", _perkDescriptions);
    fields.Add("perkRarities", _perkRarities);
}

const CombatStatSettings* CombatStatsSettings::GetCombatStat(CombatStat stat) const
{
    const auto found = _combatStats.find(stat);
    // The pointer leads into the map itself, so it must not outlive these settings or the entry.
    return found == _combatStats.end() ? nullptr : &found->second;
}

std::string CombatStatsSettings::GetPerkDescription(EquipmentPerk perk) const
{
    const auto found = _perkDescriptions.find(perk);
    return found == _perkDescriptions.end() ? std::string() : found->second;
}

}
