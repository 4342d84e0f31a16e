#pragma once

#include "game/items/equipment/EquipmentHolder.h"
#include "game/models/ModelDataBase.h"

namespace Dustreach {

class SettingsModel;

using ItemList = std::vector<Ref<IItem>>;

/// One object for every item that stacks, and the store of equipment. It announces nothing.
class InventoryModelData final : public ModelDataBase {
public:
    explicit InventoryModelData(const SettingsModel& settings);

    bool wereInitialItemsGranted = false;

    /// An id of equipment gives one common piece, whatever the amount. Empty for an id that has no definition.
    Ref<IItem> Add(ItemId id, int amount);
    void Remove(ItemId id, int amount);
    void ResetTotalAmount(ItemId id);
    /// Empty for equipment, and for an id that has no definition.
    [[nodiscard]] Ref<Item> FindCommon(ItemId id) const;

    /// Both ascend by id.
    [[nodiscard]] const ItemList& AllItems() const { return _allItems; }
    [[nodiscard]] const ItemList& ItemsOfCategory(ItemCategory category) const;
    [[nodiscard]] EquipmentHolder& GetEquipmentHolder() { return _equipmentHolder; }
    [[nodiscard]] const EquipmentHolder& GetEquipmentHolder() const { return _equipmentHolder; }

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;
    void LoadEquipment(const SavedValues& values);
    void LoadCommonItems(const SavedValues& values);
    void SaveEquipment();
    void SaveCommonItems();
    [[nodiscard]] Ref<Item> CreateItem(const ItemSettings& definition, ItemCounters counters) const;

    const SettingsModel& _settings;
    std::map<ItemId, Ref<Item>> _commonItems;
    ItemList _allItems;
    std::map<ItemCategory, ItemList> _itemsByCategory;
    EquipmentHolder _equipmentHolder;
};

}
