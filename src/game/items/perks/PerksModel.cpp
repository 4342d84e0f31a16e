/*
 * Keeps the last unlocked level of each tier and derives the rest from it: once the data is
 * loaded, the tree is built from the settings and the stats are summed from its unlocked perks.
 * Unlocking then updates the level and the stat together, without a rebuild.
 */
#include "game/items/perks/PerksModel.h"

#include "game/items/InventoryModel.h"
#include "game/items/perks/PerkTree.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

namespace {

constexpr int NothingUnlocked = -1;

}

PerksModelData::PerksModelData()
    : ModelDataBase(DataGroup::PerksModel)
{
    for (const PerkTierType tier : EnumValues<PerkTierType>()) {
        // The assignment creates the tier's entry, which the lookups with at() need, and yields
        // the entry itself rather than a copy. The key holds the tier's number, so reordering the
        // enum would attach saved levels to the wrong tiers.
        Keep(fmt::format("PerkTierLevel_{}", static_cast<int>(tier)), tierLevels[tier] = NothingUnlocked);
    }
}

PerksModel::PerksModel(SettingsModel& settings, InventoryModel& inventory)
    : _settings(settings)
    , _inventory(inventory)
{
}

void PerksModel::OnDataLoaded()
{
    _perksByLevel = BuildPerkTree(_settings.Local().Perks(), _settings.Remote().Perks());
    BuildStats();
}

void PerksModel::BuildStats()
{
    for (const PerkStatType type : EnumValues<PerkStatType>()) {
        // Replaces old totals with zero, so a second build doesn't count perks twice, and gives
        // every stat an entry for at() to find.
        _currentStats.insert_or_assign(type, PerkStat(type));
    }
    // A side perk needs the primary one of its level, so higher rows have nothing to add. The
    // saved level is capped in case the tree is shorter than it; -1 skips the loop.
    const int lastLevel =
        std::min(GetLastUnlockedPerkLevel(PerkTierType::Primary), static_cast<int>(_perksByLevel.size()) - 1);
    for (int level = 0; level <= lastLevel; ++level) {
        for (const auto& [tier, perk] : _perksByLevel[level]) {
            if (perk->IsUnlocked(GetLastUnlockedPerkLevel(tier))) {
                AddToStat(*perk);
            }
        }
    }
}

void PerksModel::AddToStat(const Perk& perk)
{
    // To five decimals, so that the noise of multiplying floats doesn't pile up over hundreds of perks.
    constexpr double precision = 100'000.0;
    // A delta of 0.000004 scales to 0.4 and rounds to 0, so it adds nothing.
    const double delta = std::nearbyint(static_cast<double>(perk.StatValueDelta()) * precision) / precision;
    _currentStats.at(perk.StatType()).IncreaseValue(static_cast<float>(delta));
}

Ref<Perk> PerksModel::GetNextPerkOfSameTier(int level, PerkTierType tier) const
{
    // A level of -1, for nothing unlocked, starts the search at row 0.
    return level >= std::ssize(_perksByLevel) ? nullptr : FirstPerkFrom(std::max(level + 1, 0), 1, tier);
}

Ref<Perk> PerksModel::GetPreviousPerkOfSameTier(int level, PerkTierType tier) const
{
    // In a tree of 10 rows, level 50 starts from row 9; level 0 starts from -1 and finds nothing.
    return FirstPerkFrom(std::clamp(level, 0, static_cast<int>(_perksByLevel.size())) - 1, -1, tier);
}

Ref<Perk> PerksModel::FirstPerkFrom(int level, int direction, PerkTierType tier) const
{
    for (; level >= 0 && level < std::ssize(_perksByLevel); level += direction) {
        if (const auto found = _perksByLevel[level].find(tier); found != _perksByLevel[level].end()) {
            return found->second;
        }
    }
    return nullptr;
}

bool PerksModel::CanPerkBeUnlocked(const Perk& perk, bool checkEnoughResources) const
{
    const int unlockedLevel = GetLastUnlockedPerkLevel(perk.Tier());
    if (perk.IsUnlocked(unlockedLevel)) {
        return false;
    }
    if (perk.Tier() != PerkTierType::Primary && GetLastUnlockedPerkLevel(PerkTierType::Primary) < perk.Level()) {
        return false;
    }
    if (checkEnoughResources && !_inventory.HasEnough(perk.Price().id, perk.Price().amount)) {
        return false;
    }
    // Rows may lack a perk of this tier, so the nearest lower perk is tested rather than level -
    // 1. With perks at 4 and 9, the one at 9 needs only the one at 4.
    const Ref<Perk> previous = GetPreviousPerkOfSameTier(perk);
    return !previous || previous->IsUnlocked(unlockedLevel);
}

bool PerksModel::CanPerkBeUnlocked(PerkTierType tier) const
{
    const Ref<Perk> next = GetNextPerkOfSameTier(GetLastUnlockedPerkLevel(tier), tier);
    return next && CanPerkBeUnlocked(*next, true);
}

bool PerksModel::TryUnlockPerk(const Ref<Perk>& perk)
{
    if (!CanPerkBeUnlocked(*perk, true)) {
        return false;
    }
    _inventory.Remove(perk->Price().id, perk->Price().amount, ResourceMovementSource::PerkUnlock);
    _data.tierLevels.at(perk->Tier()) = perk->Level();
    // Adds just this perk, which must match what BuildStats sums from the saved levels after a
    // restart.
    AddToStat(*perk);
    _data.Save();
    // Raised last, so listeners already see the new level and stat.
    PerkUnlocked.Raise(perk);
    return true;
}

}
