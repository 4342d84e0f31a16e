#pragma once

#include "game/items/equipment/Equipment.h"

namespace Dustreach {

class EquipmentHolder;
class SettingsModel;

ENGINE_ENUM(ResourceMovementType, Unknown, Outcome, Income);

/// The game's way to the player's equipment: it changes pieces, tells everybody, and knows the stats of what is worn.
/// Asking it to change a piece that is not stored logs an error and does nothing.
class EquipmentManager {
public:
    /// With the piece, the direction and a `ResourceMovementSource`.
    using PieceEvent = Event<const Ref<IEquipment>&, ResourceMovementType, const std::string&>;

    EquipmentManager(EquipmentHolder& holder, const SettingsModel& settings);

    /// The set of pieces or their state has changed.
    Event<> EquipmentListChanged;
    PieceEvent EquippedItemsChanged;
    /// Its rarity, its level, or whether it was seen.
    PieceEvent EquipmentModified;
    PieceEvent EquipmentCreated;
    Event<> StatsChanged;

    /// A piece that is added is worn at once if its slot is free. One that is not added is a preview, and raises
    /// nothing.
    Ref<IEquipment> CreateNewEquipment(
        const std::string& source, ItemId id, Rarity rarity, Grade grade, bool addToInventory);
    /// Stores a piece that was made as a preview.
    void AddToEquipmentList(const Ref<IEquipment>& piece, const std::string& source);
    /// Raises nothing, and leaves the stats as they are.
    void RemoveEquipment(const IEquipment& piece);

    void EquipItem(const IEquipment& piece);
    void UnEquipItem(const IEquipment& piece);
    [[nodiscard]] bool IsEquipped(const IEquipment& piece) const;
    /// Empty when the slot is, or when what is in it is no `T`.
    template <class T = IEquipment>
    [[nodiscard]] Ref<T> GetEquipped(EquipmentSlot slot) const
    {
        return EquippedIn(slot).template As<T>();
    }

    [[nodiscard]] Ref<IEquipment> GetItem(const std::string& guid) const;
    [[nodiscard]] const EquipmentList& GetAllEquipment() const;
    [[nodiscard]] EquipmentList GetAllEquippedItems() const;
    [[nodiscard]] EquipmentList GetAllUnEquippedItems() const;
    [[nodiscard]] EquipmentList GetAllEquipmentWithId(ItemId id) const;

    [[nodiscard]] bool IsMaxed(const IEquipment& piece) const;
    /// Whether those amounts pay for its next level. The caller takes them from the inventory.
    [[nodiscard]] bool CanUpgradeItem(const IEquipment& piece, int coins, int drafts) const;
    void UpgradeItem(const IEquipment& piece);
    void SetRarity(const IEquipment& piece, RarityGrade rarityGrade);
    /// Back to level 1, and for a downgrade to grade I as well. `EquipmentRefund` does both with their refund.
    void LevelDown(const IEquipment& piece);
    void Downgrade(const IEquipment& piece);
    void SetSeen(const IEquipment& piece);
    void SetSeenAll();

    [[nodiscard]] int GetCombatStatValue(CombatStat stat) const;
    /// A multiplier: above 1 for a bonus, but below 1 for `FireRateIncrease`, which scales a cooldown.
    [[nodiscard]] float GetPerkBonusValue(EquipmentPerk perk) const;
    /// Has the pieces of that id saved, and refreshes the stats.
    void SetDirty(ItemId id);
    void RefreshStats();
    /// Refreshes the stats and has the windows rebuild their lists.
    void RequestUpdate();

private:
    [[nodiscard]] Ref<IEquipment> EquippedIn(EquipmentSlot slot) const;
    void EquipIfSlotIsFree(const IEquipment& piece);
    void AnnounceCreated(const Ref<IEquipment>& piece, const std::string& source);
    void AnnounceModified(const Ref<IEquipment>& piece, ResourceMovementType direction, const std::string& source);
    void AnnounceEquipped(const Ref<IEquipment>& piece, const std::string& source);
    [[nodiscard]] int CalculateStat(CombatStat stat) const;
    [[nodiscard]] int SumOfWorn(CombatStat stat) const;
    [[nodiscard]] int SumPerkPoints(EquipmentPerk perk) const;

    EquipmentHolder& _holder;
    const SettingsModel& _settings;
    mutable std::map<CombatStat, int> _cachedStats;
    mutable std::map<EquipmentPerk, int> _cachedPerkPoints;
};

}
