#pragma once

#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

class InventoryModel;

/// A reward as its owner saves it, so that it shows and pays the same after a restart.
struct RewardsSerializable {
    int rewardId = 0;
    /// Without them the reward is drawn anew.
    std::optional<ItemAmounts> items;

    void Describe(Fields& fields);
};

/// Items that are waiting to be paid. They were drawn when the reward was made, and never change.
class Reward final : public Object {
public:
    Reward(InventoryModel& inventory, int id, ItemAmounts items);

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] const ItemAmounts& GetItems() const { return _items; }
    [[nodiscard]] RewardsSerializable ToSerializable() const { return {_id, _items}; }
    void Apply(const std::string& resourceMovementSource);

private:
    InventoryModel& _inventory;
    int _id;
    ItemAmounts _items;
};

using RewardList = std::vector<Ref<Reward>>;

}
