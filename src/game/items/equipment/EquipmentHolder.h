#pragma once

#include "game/items/equipment/Equipment.h"

namespace Dustreach {

class SettingsModel;

/// The player's pieces and what is worn, with the texts that they are saved as. It announces nothing: the game goes
/// through `EquipmentManager`.
class EquipmentHolder {
public:
    explicit EquipmentHolder(const SettingsModel& settings);

    /// A level-1 piece. Empty, with an error in the log, for an id that is no equipment.
    Ref<Equipment> CreateNewEquipment(ItemId id, RarityGrade rarityGrade, bool addToList, bool isNew);
    /// False, with an error in the log, when a piece with its GUID is stored already.
    bool AddItem(const Ref<Equipment>& piece);
    /// Also takes it off.
    void RemoveEquipment(const IEquipment& piece);
    void ResetEquipmentData();

    /// In the order in which they were stored.
    [[nodiscard]] const EquipmentList& GetAllEquipment() const { return _pieces; }
    [[nodiscard]] EquipmentList GetAllEquippedItems() const;
    [[nodiscard]] EquipmentList GetAllUnEquippedItems() const;
    [[nodiscard]] EquipmentList GetAllEquipmentWithId(ItemId id) const;
    /// Empty, with an error in the log, when there is none.
    [[nodiscard]] Ref<Equipment> GetEquipment(const std::string& guid) const;
    [[nodiscard]] ItemId GetItemIdFromGuid(const std::string& guid) const;
    /// The first piece of that id.
    [[nodiscard]] Ref<IEquipment> Get(ItemId id) const;
    [[nodiscard]] bool Has(ItemId id) const { return static_cast<bool>(Get(id)); }

    /// Replaces what is worn in the piece's slot.
    void EquipItem(const std::string& guid);
    void UnEquipItem(EquipmentSlot slot);
    [[nodiscard]] bool IsEquipped(const IEquipment& piece) const;
    [[nodiscard]] Ref<IEquipment> GetEquipped(EquipmentSlot slot) const;

    /// Has the pieces of that id written with the next save, which clears the marks.
    void SetDirty(ItemId id) { _isDirtyById[id] = true; }
    [[nodiscard]] bool& ChangeMarkOf(ItemId id) { return _isDirtyById[id]; }
    [[nodiscard]] bool& EquippedChangeMark() { return _isEquippedDirty; }

    [[nodiscard]] std::string CreateItemListSaveString(ItemId id) const;
    [[nodiscard]] std::string CreateEquippedSaveString() const;
    /// A piece that can't be read is logged and left out.
    void LoadItemsFromString(std::string_view text);
    void LoadEquippedFromString(std::string_view text);

private:
    [[nodiscard]] Ref<Equipment> Build(ItemId id, EquipmentState state) const;
    [[nodiscard]] Ref<Equipment> Find(const std::string& guid) const;
    [[nodiscard]] EquipmentList Where(const std::function<bool(const IEquipment&)>& test) const;
    void LoadPiece(std::string_view text);

    const SettingsModel& _settings;
    EquipmentList _pieces;
    std::unordered_map<std::string, Ref<Equipment>> _piecesByGuid;
    /// In the order in which the slots were filled.
    EquipmentList _equipped;
    std::map<ItemId, bool> _isDirtyById;
    bool _isEquippedDirty = false;
};

}
