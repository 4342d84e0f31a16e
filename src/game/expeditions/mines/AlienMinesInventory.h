#pragma once

#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

class IEquipment;
class InventoryModel;
class StoreModel;

/// What one mines run has brought, held apart from the player's inventory until the level is cleared. After that,
/// whatever still arrives is handed over at once, and everything stays listed for the results.
class AlienMinesInventory final : public Object {
public:
    AlienMinesInventory(const StoreModel& store, InventoryModel& inventory);

    void AddItem(ItemId item, int amount, const std::string& source);
    void AddEquipment(Ref<IEquipment> piece, const std::string& source);
    /// Moves everything into the player's inventory, crystals doubled for an owner of the double-crystals product.
    void TransferItems();
    /// The double-crystals product was bought while this run lasts: its crystals are paid once more, and doubled from
    /// now on.
    void OnDoubleCrystalsReward();

    /// Each item with its whole amount, whatever its sources, in the order of arrival.
    [[nodiscard]] const ItemAmounts& CollectedItems() const { return _allCommonItemsWithoutSource; }
    [[nodiscard]] const std::vector<Ref<IEquipment>>& CollectedEquipment() const { return _allEquipmentWithoutSource; }

private:
    struct EquipmentAndSourcePair {
        Ref<IEquipment> equipment;
        std::string source;
    };

    void Move(ItemId item, int amount, const std::string& source);

    std::vector<ItemTypeAmountSource> _items;
    std::vector<EquipmentAndSourcePair> _equipment;
    ItemAmounts _allCommonItemsWithoutSource;
    std::vector<Ref<IEquipment>> _allEquipmentWithoutSource;
    InventoryModel& _inventoryModel;
    bool _isDoubleCrystalsReceived = false;
    bool _hasDoubleCrystalsPurchase = false;
    bool _itemsTransferred = false;
};

}
