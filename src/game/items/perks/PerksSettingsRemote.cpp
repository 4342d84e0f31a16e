/*
 * Reads the remote perk numbers, finds them by stat or tier, and decides at which levels a tier
 * has a perk. The lookups search plain lists from the front, so the first of duplicate entries
 * wins.
 */
#include "game/items/perks/PerksSettingsRemote.h"

#include "game/models/PlexoraConfig.h"

namespace Dustreach {

void PerkStatSettingsRemote::Describe(Fields& fields)
{
    fields.Add("statType", statType);
    fields.Add("defaultValue", defaultValue);
    fields.Add("valueIncreasePerLevel", valueIncreasePerLevel);
}

void PerkTierSettingsRemote::Describe(Fields& fields)
{
    fields.Add("tier", tier);
    fields.Add("maxLevel", maxLevel);
    fields.Add("basePrice", basePrice);
    fields.Add("pricePerLevel", pricePerLevel);
    fields.Add("periodicity", periodicity);
    fields.Add("levelToStartFrom", levelToStartFrom);
}

bool PerkTierSettingsRemote::HasPerkAt(int level) const
{
    if (level < levelToStartFrom) {
        return false;
    }
    // The zero case is split off because a remainder by 0 is undefined. Starting from level 4 with
    // a periodicity of 5, perks fall on levels 4, 9, 14 and so on.
    return periodicity == 0 ? level == levelToStartFrom : (level - levelToStartFrom) % periodicity == 0;
}

void PerksTierTypeSettingsPair::Describe(Fields& fields)
{
    fields.Add("perkTier", perkTier);
    fields.Add("tierSettings", tierSettings);
}

void PerksSettingsRemote::Describe(Fields& fields)
{
    fields.Add("stats", _stats);
    fields.Add("perkTiers", _perkTiers);
}

const PerkStatSettingsRemote* PerksSettingsRemote::GetForStat(PerkStatType type) const
{
    const auto found = std::ranges::find(_stats, type, &PerkStatSettingsRemote::statType);
    if (found == _stats.end()) {
        OrvoLogger::LogError("Settings for perk stat {} are not found.", type);
        return nullptr;
    }
    // Points into the list, so it is valid only while the list stays unchanged.
    return &*found;
}

const PerkTierSettingsRemote* PerksSettingsRemote::GetForTier(PerkTierType tier) const
{
    // Matches the tier of the pair; the one inside its settings plays no part here.
    const auto found = std::ranges::find(_perkTiers, tier, &PerksTierTypeSettingsPair::perkTier);
    if (found == _perkTiers.end()) {
        OrvoLogger::LogError("Settings for perk tier {} are not found.", tier);
        return nullptr;
    }
    return &found->tierSettings;
}

int PerksSettingsRemote::TaskToUnlockPerks() const
{
    // Comes from the general remote config, not from the fields described above.
    return PlexoraConfig::RemoteConfig().taskToUnlockPerks;
}

}
