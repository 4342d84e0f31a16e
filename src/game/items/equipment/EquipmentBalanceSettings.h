#pragma once

#include "game/items/equipment/CombatStat.h"
#include "game/items/equipment/EquipmentUpgradeSettings.h"

namespace Dustreach {

/// The numbers of one rarity and grade.
struct RarityBalance {
    RarityGrade rarityGrade;
    int atk = 0;
    int atkPerLevel = 0;
    int hp = 0;
    int hpPerLevel = 0;
    int maxLevel = 1;
    /// In percent, for the perks that switch on at this rarity.
    std::map<EquipmentPerk, int> perks;

    void Describe(Fields& fields);
    [[nodiscard]] int AtkAt(int level) const { return atk + atkPerLevel * (level - 1); }
    [[nodiscard]] int HpAt(int level) const { return hp + hpPerLevel * (level - 1); }
    /// `None` and `HpIncrease` are not supported: they give 0 and an error in the log.
    [[nodiscard]] int GetPerkBonus(EquipmentPerk perk) const;
};

class EquipmentBalanceSettings {
public:
    void Describe(Fields& fields);
    void AfterRead() const;

    /// Null for one that has no row.
    [[nodiscard]] const RarityBalance* GetBalance(RarityGrade rarityGrade) const;
    /// The neighbours in merge order. Both stop at their end of the table, which is also their answer for one without a
    /// row.
    [[nodiscard]] RarityGrade GetNextRarity(RarityGrade rarityGrade) const;
    [[nodiscard]] RarityGrade GetPreviousRarity(RarityGrade rarityGrade) const;
    /// In merge order.
    [[nodiscard]] const std::vector<RarityBalance>& Rows() const { return _rarityBalance; }
    [[nodiscard]] const EquipmentUpgradeSettings& Upgrades() const { return _upgrades; }

private:
    std::vector<RarityBalance> _rarityBalance;
    EquipmentUpgradeSettings _upgrades;
};

}
