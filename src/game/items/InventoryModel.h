#pragma once

#include "game/items/InventoryModelData.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/equipment/EquipmentManager.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

/// Everything that the player owns. Every movement names a `ResourceMovementSource`.
class InventoryModel final : public ModelBase {
public:
    explicit InventoryModel(SettingsModel& settings);

    /// After every `Add` and `Remove`, with the signed amount that was asked for and the source.
    Event<ItemId, int, const std::string&> ItemChanged;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    [[nodiscard]] EquipmentManager& GetEquipmentManager() { return _equipmentManager; }
    [[nodiscard]] const EquipmentManager& GetEquipmentManager() const { return _equipmentManager; }

    /// The item's stack, or the first piece of an id of equipment. Empty when that is no `T`, and, with an error in the
    /// log, when there is none.
    template <class T = IItem>
    [[nodiscard]] Ref<T> Get(ItemId id) const
    {
        return GetItem(id).template As<T>();
    }
    /// These two count stacks only, never equipment.
    [[nodiscard]] int AmountOf(ItemId id) const;
    [[nodiscard]] bool Has(ItemId id) const { return AmountOf(id) > 0; }
    [[nodiscard]] bool HasEnough(ItemId id, int expectedAmount) const;

    /// An id of equipment gives one common piece whatever the amount, and doesn't put it on. An id that has no
    /// definition is logged and changes nothing.
    template <class T = IItem>
    Ref<T> Add(ItemId id, int amount, const std::string& source)
    {
        return AddItem(id, amount, source).template As<T>();
    }
    /// Stops at 0.
    void Remove(ItemId id, int amount, const std::string& source);
    void AddAll(const ItemAmounts& items, const std::string& source);
    void RemoveAll(const ItemAmounts& items, const std::string& source);
    void ResetTotalAmountOfItem(ItemId id) { _data.ResetTotalAmount(id); }

    /// The stacks, ascending by id; `ExistingItems` leaves out the empty ones.
    [[nodiscard]] const ItemList& AllItems() const { return _data.AllItems(); }
    [[nodiscard]] ItemList ExistingItems() const;
    [[nodiscard]] const ItemList& GetItemsOfCategory(ItemCategory category) const
    {
        return _data.ItemsOfCategory(category);
    }

    void SetSeen(const IItem& item);
    void SetSeenAll();

private:
    void OnDataLoaded() override;
    void GrantInitialItems();
    [[nodiscard]] Ref<IItem> GetItem(ItemId id) const;
    Ref<IItem> AddItem(ItemId id, int amount, const std::string& source);

    const SettingsModel& _settings;
    InventoryModelData _data;
    EquipmentManager _equipmentManager;
};

}
