/*
 * Keeps a running tally of one run's gains by listening to the inventory and its equipment manager
 * from construction until Dispose. The coin bonuses are paid into the same inventory, so they come
 * back through the change event and enter the tally too; the video's bonus is therefore remembered
 * apart and taken off before the run's own coins are paid again. Both handlers capture this object
 * by bare pointer, so Dispose has to run before it goes away.
 */
#include "game/expeditions/ExpeditionInventory.h"

#include "game/items/InventoryModel.h"

namespace Dustreach {

ExpeditionInventory::ExpeditionInventory(InventoryModel& inventory)
    : _inventoryModel(inventory)
{
    _inventoryModel.ItemChanged.Subscribe(
        this, [this](ItemId item, int amount, const std::string&) { OnItemChanged(item, amount); });
    _inventoryModel.GetEquipmentManager().EquipmentCreated.Subscribe(this,
        [this](const Ref<IEquipment>& piece, ResourceMovementType, const std::string&) { OnEquipmentCreated(piece); });
}

bool ExpeditionInventory::IsCollectedItem(const InventoryModel& inventory, ItemId item, int amount)
{
    // Losses and zero changes stop here, so spending during a run never lowers the tally.
    if (amount <= 0 || item == ItemId::Energy) {
        return false;
    }
    const Ref<IItem> held = inventory.Get(item);
    if (!held) {
        return false;
    }
    using enum ItemCategory;
    const ItemCategory category = held->Category();
    return category != GatheringTool && category != Cloth && category != Equipment;
}

int ExpeditionInventory::CollectedAmount(ItemId item) const
{
    const auto found = std::ranges::find(_collectedItems, item, &std::pair<ItemId, int>::first);
    return found == _collectedItems.end() ? 0 : found->second;
}

void ExpeditionInventory::OnItemChanged(ItemId item, int amount)
{
    // Whatever the source, the bonuses below included.
    if (!IsCollectedItem(_inventoryModel, item, amount)) {
        return;
    }
    auto found = std::ranges::find(_collectedItems, item, &std::pair<ItemId, int>::first);
    if (found == _collectedItems.end()) {
        found = _collectedItems.insert(_collectedItems.end(), {item, 0});
    }
    found->second += amount;
}

void ExpeditionInventory::OnEquipmentCreated(const Ref<IEquipment>& piece)
{
    _collectedEquipment.push_back(piece);
}

void ExpeditionInventory::TryApplyAdCoinsBonus(int bonusSize)
{
    if (_isAdCoinsBonusApplied) {
        return;
    }
    _inventoryModel.Add(ItemId::Coins, bonusSize, ResourceMovementSource::CoinsRewardedAd);
    _adCoinsBonus = static_cast<float>(bonusSize);
    _isAdCoinsBonusApplied = true;
}

void ExpeditionInventory::TryApplyInAppCoinsBonus(bool isPurchased)
{
    if (_isInAppCoinsBonusApplied || !isPurchased) {
        return;
    }
    if (const auto coins = std::ranges::find(_collectedItems, ItemId::Coins, &std::pair<ItemId, int>::first);
        coins != _collectedItems.end()) {
        // With 150 coins in the tally, 50 of them from the video, own is 100 and 100 more are
        // paid. It is worked out before Add, whose change event raises the tally again.
        const float own = static_cast<float>(coins->second) - (_isAdCoinsBonusApplied ? _adCoinsBonus : 0.0f);
        _inventoryModel.Add(ItemId::Coins, static_cast<int>(std::max(own, 0.0f)), ResourceMovementSource::EnemyDrop);
    }
    _isInAppCoinsBonusApplied = true;
}

void ExpeditionInventory::Dispose()
{
    _inventoryModel.ItemChanged.Unsubscribe(this);
    _inventoryModel.GetEquipmentManager().EquipmentCreated.Unsubscribe(this);
}

}
