#pragma once

#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {

class IEquipment;
class InventoryModel;

/// What the player gained during one scene expedition, and its two coin bonuses, each paid once. The items themselves
/// went to the inventory when they were picked up.
class ExpeditionInventory final : public Object {
public:
    explicit ExpeditionInventory(InventoryModel& inventory);

    /// Whether a gain counts as something collected: energy, tools, cloth and equipment never do.
    [[nodiscard]] static bool IsCollectedItem(const InventoryModel& inventory, ItemId item, int amount);

    /// In order of the first gain.
    [[nodiscard]] const std::vector<std::pair<ItemId, int>>& CollectedItems() const { return _collectedItems; }
    /// 0 for what was not collected.
    [[nodiscard]] int CollectedAmount(ItemId item) const;
    /// In order of creation.
    [[nodiscard]] const std::vector<Ref<IEquipment>>& CollectedEquipment() const { return _collectedEquipment; }

    /// Pays the more-coins video; a second call does nothing.
    void TryApplyAdCoinsBonus(int bonusSize);
    /// Pays the run's own coins once more, leaving out the video's. Once per run; without the product it waits for a
    /// later call.
    void TryApplyInAppCoinsBonus(bool isPurchased);
    void Dispose();

private:
    void OnItemChanged(ItemId item, int amount);
    void OnEquipmentCreated(const Ref<IEquipment>& piece);

    InventoryModel& _inventoryModel;
    std::vector<std::pair<ItemId, int>> _collectedItems;
    std::vector<Ref<IEquipment>> _collectedEquipment;
    bool _isInAppCoinsBonusApplied = false;
    bool _isAdCoinsBonusApplied = false;
    float _adCoinsBonus = 0.0f;
};

}
