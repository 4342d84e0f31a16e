/*
 * Answers balance questions from one table whose row order is the merge order, so the neighbours
 * of a rarity are simply the adjacent rows. AfterRead rejects an empty table, and both neighbour
 * lookups rely on that, because they take its first or last row untested.
 */
#include "game/items/equipment/EquipmentBalanceSettings.h"

namespace Dustreach {

void RarityBalance::Describe(Fields& fields)
{
    fields.Add("rarityGrade", rarityGrade);
    fields.Add("atk", atk);
    fields.Add("atkPerLevel", atkPerLevel);
    fields.Add("hp", hp);
    fields.Add("hpPerLevel", hpPerLevel);
    fields.Add("maxLevel", maxLevel).AtLeast(1);
    fields.Optional("perks", perks);
}

int RarityBalance::GetPerkBonus(EquipmentPerk perk) const
{
    if (perk == EquipmentPerk::None || perk == EquipmentPerk::HpIncrease) {
        OrvoLogger::LogError("Perk {} bonus is not supported!", perk);
        return 0;
    }
    const auto found = perks.find(perk);
    // A perk without an entry gives 0 and logs nothing, since a row lists only the perks it
    // switches on.
    return found == perks.end() ? 0 : found->second;
}

void EquipmentBalanceSettings::Describe(Fields& fields)
{
    fields.Add("rarityBalance", _rarityBalance);
    fields.Add("upgrades", _upgrades);
}

void EquipmentBalanceSettings::AfterRead() const
{
    if (_rarityBalance.empty()) {
        throw ContentError("expected the balance of at least one rarity");
    }
}

const RarityBalance* EquipmentBalanceSettings::GetBalance(RarityGrade rarityGrade) const
{
    const auto found = std::ranges::find(_rarityBalance, rarityGrade, &RarityBalance::rarityGrade);
    return found == _rarityBalance.end() ? nullptr : &*found;
}

RarityGrade EquipmentBalanceSettings::GetNextRarity(RarityGrade rarityGrade) const
{
    const RarityBalance* row = GetBalance(rarityGrade);
    const RarityBalance* last = &_rarityBalance.back();
    // Rows lie side by side in the vector, so row + 1 is the next one. With three rows, index 0
    // gives 1, index 2 gives itself, and an unknown rarity gives 2.
    return (row && row != last ? row + 1 : last)->rarityGrade;
}

RarityGrade EquipmentBalanceSettings::GetPreviousRarity(RarityGrade rarityGrade) const
{
    const RarityBalance* row = GetBalance(rarityGrade);
    const RarityBalance* first = &_rarityBalance.front();
    // The mirror case: index 2 gives 1, while index 0 and an unknown rarity both give 0.
    return (row && row != first ? row - 1 : first)->rarityGrade;
}

}
