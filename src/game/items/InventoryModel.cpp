/*
 * Changes the stored items and raises `ItemChanged` for each addition that yielded an item and for
 * each removal. Lookups try the stacks first and the equipment second. After a load, a player who
 * never got the starting resources receives them through the same path as any other gain, and then
 * the equipment manager is asked to update.
 */
#include "game/items/InventoryModel.h"

#include "game/items/EconomyRemoteSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

// The equipment manager is built on the holder inside `_data`, so `_data` must stay declared
// before it.
InventoryModel::InventoryModel(SettingsModel& settings)
    : _settings(settings)
    , _data(settings)
    , _equipmentManager(_data.GetEquipmentHolder(), settings)
{
}

void InventoryModel::OnDataLoaded()
{
    if (!_data.wereInitialItemsGranted) {
        GrantInitialItems();
    }
    _equipmentManager.RequestUpdate();
}

void InventoryModel::GrantInitialItems()
{
    for (const ResourceSerializable& resource : _settings.Remote().Economy().InitialResources()) {
        Add(resource.type, resource.amount, ResourceMovementSource::OnDataLoadedInitialItemsGranted);
    }
    // Saved along with the items, so that the next load doesn't grant them again.
    _data.wereInitialItemsGranted = true;
}

Ref<IItem> InventoryModel::GetItem(ItemId id) const
{
    Ref<IItem> item = _data.FindCommon(id);
    if (!item) {
        item = _data.GetEquipmentHolder().Get(id);
    }
    if (!item) {
        OrvoLogger::LogError("Item {} not found", id);
    }
    return item;
}

int InventoryModel::AmountOf(ItemId id) const
{
    const Ref<Item> item = _data.FindCommon(id);
    return item ? item->Amount() : 0;
}

bool InventoryModel::HasEnough(ItemId id, int expectedAmount) const
{
    // Unlike `AmountOf`, this also looks among the equipment, and an unknown id logs an error and
    // gives false even when 0 is expected.
    const Ref<IItem> item = GetItem(id);
    return item && item->Amount() >= expectedAmount;
}

Ref<IItem> InventoryModel::AddItem(ItemId id, int amount, const std::string& source)
{
    Ref<IItem> item = _data.Add(id, amount);
    if (item) {
        ItemChanged.Raise(id, amount, source);
    }
    return item;
}

void InventoryModel::Remove(ItemId id, int amount, const std::string& source)
{
    _data.Remove(id, amount);
    // Removing 5 from a stack of 3 leaves 0 but still reports -5, so listeners can't take this for
    // the real difference.
    ItemChanged.Raise(id, -amount, source);
}

void InventoryModel::AddAll(const ItemAmounts& items, const std::string& source)
{
    for (const auto& [id, amount] : items) {
        Add(id, amount, source);
    }
}

void InventoryModel::RemoveAll(const ItemAmounts& items, const std::string& source)
{
    for (const auto& [id, amount] : items) {
        Remove(id, amount, source);
    }
}

ItemList InventoryModel::ExistingItems() const
{
    // Filters a copy, because `AllItems` returns the live list.
    ItemList items = AllItems();
    std::erase_if(items, [](const Ref<IItem>& item) { return item->Amount() <= 0; });
    return items;
}

void InventoryModel::SetSeen(const IItem& item)
{
    // Several pieces can share an id, so a piece is passed on itself; a lookup by id would find
    // only the first.
    if (const auto* piece = dynamic_cast<const IEquipment*>(&item)) {
        _equipmentManager.SetSeen(*piece);
    } else if (const Ref<IItem> stack = GetItem(item.Id())) {
        stack->SetSeen();
    }
}

void InventoryModel::SetSeenAll()
{
    _equipmentManager.SetSeenAll();
    for (const Ref<IItem>& item : AllItems()) {
        item->SetSeen();
    }
}

}
