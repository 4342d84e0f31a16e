#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/items/equipment/CombatStat.h"
#include "game/items/equipment/RarityGrade.h"

namespace Dustreach {

struct CombatStatSettings {
    std::string label;
    LazyAsset<Sprite> icon;

    void Describe(Fields& fields);
};

/// The words and pictures for combat stats and equipment perks.
class CombatStatsSettings {
public:
    void Describe(Fields& fields);

    /// Null, and the empty text, for what is not listed.
    [[nodiscard]] const CombatStatSettings* GetCombatStat(CombatStat stat) const;
    [[nodiscard]] std::string GetPerkDescription(EquipmentPerk perk) const;
    /// The rarity from which the perk at each place of a piece's list is active.
    [[nodiscard]] const std::vector<Rarity>& PerkRarities() const { return _perkRarities; }

private:
    std::map<CombatStat, CombatStatSettings> _combatStats;
    std::map<EquipmentPerk, std::string> _perkDescriptions;
    std::vector<Rarity> _perkRarities;
};

}
