/*
 * Keeps a reward's items until they are paid into the inventory.
 */
#include "game/items/rewards/Reward.h"

#include "game/items/InventoryModel.h"

namespace Dustreach {

void RewardsSerializable::Describe(Fields& fields)
{
    fields.Add("_rewardId", rewardId);
    fields.Optional("_items", items);
}

Reward::Reward(InventoryModel& inventory, int id, ItemAmounts items)
    : _inventory(inventory)
    , _id(id)
    , _items(std::move(items))
{
}

// Keeps no record of the payment: calling it twice adds the items twice.
void Reward::Apply(const std::string& resourceMovementSource)
{
    _inventory.AddAll(_items, resourceMovementSource);
}

}
