#pragma once

#include "game/items/perks/Perk.h"
#include "game/models/ModelBase.h"

namespace Engine {
class RectTransform;
}

namespace Dustreach {

class InventoryModel;
class SettingsModel;

struct PerksModelData final : ModelDataBase {
    PerksModelData();

    /// The level of each tier's last unlocked perk; -1 before its first.
    std::map<PerkTierType, int> tierLevels;
};

/// Permanent bonuses, bought level by level up a tree. Only the levels are saved: prices and stats always follow from
/// the settings of the day.
class PerksModel final : public ModelBase {
public:
    PerksModel(SettingsModel& settings, InventoryModel& inventory);

    Event<const Ref<Perk>&> PerkUnlocked;
    /// With the rectangle of the view that was tapped.
    Event<const Ref<Perk>&, RectTransform&> PerkClicked;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    [[nodiscard]] static std::vector<PerkTierType> AllTierTypes() { return EnumValues<PerkTierType>(); }
    [[nodiscard]] static int TiersCount() { return static_cast<int>(AllTierTypes().size()); }
    [[nodiscard]] const std::vector<PerkLevel>& PerksByLevel() const { return _perksByLevel; }
    [[nodiscard]] const std::map<PerkStatType, PerkStat>& CurrentStats() const { return _currentStats; }
    [[nodiscard]] const PerkStat& GetStat(PerkStatType type) const { return _currentStats.at(type); }
    /// -1 while none of the tier is unlocked.
    [[nodiscard]] int GetLastUnlockedPerkLevel(PerkTierType tier) const { return _data.tierLevels.at(tier); }

    /// Empty at the ends of the tier.
    [[nodiscard]] Ref<Perk> GetNextPerkOfSameTier(int level, PerkTierType tier) const;
    [[nodiscard]] Ref<Perk> GetNextPerkOfSameTier(const Perk& perk) const
    {
        return GetNextPerkOfSameTier(perk.Level(), perk.Tier());
    }
    [[nodiscard]] Ref<Perk> GetPreviousPerkOfSameTier(int level, PerkTierType tier) const;
    [[nodiscard]] Ref<Perk> GetPreviousPerkOfSameTier(const Perk& perk) const
    {
        return GetPreviousPerkOfSameTier(perk.Level(), perk.Tier());
    }

    /// A tier unlocks in order, and a side perk waits for the primary one of its level.
    [[nodiscard]] bool CanPerkBeUnlocked(const Perk& perk, bool checkEnoughResources) const;
    /// Whether the tier's next perk can be bought now.
    [[nodiscard]] bool CanPerkBeUnlocked(PerkTierType tier) const;
    bool TryUnlockPerk(const Ref<Perk>& perk);
    void HandlePerkClicked(const Ref<Perk>& perk, RectTransform& view) { PerkClicked.Raise(perk, view); }

private:
    void OnDataLoaded() override;
    void BuildStats();
    void AddToStat(const Perk& perk);
    [[nodiscard]] Ref<Perk> FirstPerkFrom(int level, int direction, PerkTierType tier) const;

    const SettingsModel& _settings;
    InventoryModel& _inventory;
    PerksModelData _data;
    std::vector<PerkLevel> _perksByLevel;
    std::map<PerkStatType, PerkStat> _currentStats;
};

}
