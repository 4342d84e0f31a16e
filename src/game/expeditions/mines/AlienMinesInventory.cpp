/*
 * Collects the loot of one run and hands it to the player's inventory when TransferItems is
 * called; loot that arrives after that goes through at once. Amounts are listed undoubled, and
 * doubling is applied on the way out, in Move. One flag makes Move double crystals, and another
 * keeps the extra payment for a purchase from being made twice.
 */
#include "game/expeditions/mines/AlienMinesInventory.h"

#include "game/items/InventoryModel.h"
#include "game/shop/StoreModel.h"

namespace Dustreach {

AlienMinesInventory::AlienMinesInventory(const StoreModel& store, InventoryModel& inventory)
    : _inventoryModel(inventory)
    , _hasDoubleCrystalsPurchase(store.WasNonConsumablePurchased(StoreProductName::DoubleCrystals))
{
}

void AlienMinesInventory::AddItem(ItemId item, int amount, const std::string& source)
{
    AddAmount(_allCommonItemsWithoutSource, item, amount);
    if (_itemsTransferred) {
        Move(item, amount, source);
    }
    const ItemTypeAmountSource entry{item, amount, source};
    if (const auto same = std::ranges::find(_items, entry); same != _items.end()) {
        *same = *same + amount;
    } else {
        _items.push_back(entry);
    }
}

void AlienMinesInventory::AddEquipment(Ref<IEquipment> piece, const std::string& source)
{
    _allEquipmentWithoutSource.push_back(piece);
    if (_itemsTransferred) {
        // Handed over at once, as items are: nothing else would ever give it to the player.
        _inventoryModel.GetEquipmentManager().AddToEquipmentList(piece, source);
    }
    // Moving from the piece has to come last, after the lines above have used it.
    _equipment.push_back({std::move(piece), source});
}

void AlienMinesInventory::TransferItems()
{
    // The lists are kept after the transfer, so a second call would hand everything over again.
    for (const ItemTypeAmountSource& entry : _items) {
        Move(entry.id, entry.amount, entry.source);
    }
    for (const auto& [piece, source] : _equipment) {
        _inventoryModel.GetEquipmentManager().AddToEquipmentList(piece, source);
    }
    _itemsTransferred = true;
    // An owner has just been paid double, so a later reward call must add nothing.
    if (_hasDoubleCrystalsPurchase) {
        _isDoubleCrystalsReceived = true;
    }
}

void AlienMinesInventory::OnDoubleCrystalsReward()
{
    // With 10 crystals already handed over undoubled, this adds 10 more, for 20 in all; a second
    // call adds none.
    if (!_isDoubleCrystalsReceived) {
        for (const ItemTypeAmountSource& entry : _items) {
            if (entry.id == ItemId::Crystal) {
                _inventoryModel.Add(entry.id, entry.amount, entry.source);
            }
        }
    }
    _isDoubleCrystalsReceived = true;
    _hasDoubleCrystalsPurchase = true;
}

void AlienMinesInventory::Move(ItemId item, int amount, const std::string& source)
{
    const bool isDoubled = item == ItemId::Crystal && _hasDoubleCrystalsPurchase;
    _inventoryModel.Add(item, isDoubled ? amount * 2 : amount, source);
}

}
