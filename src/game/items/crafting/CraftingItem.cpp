/*
 * Fills a batch from four values and describes those same four under literal keys, leading
 * underscore included; data written under a key is matched by that exact text.
 */
#include "game/items/crafting/CraftingItem.h"

namespace Dustreach {

CraftingItemSerializable::CraftingItemSerializable(
    ItemId product, int count, std::int64_t doneTime, ItemAmounts itemsToSpendOnClaim)
    : _itemId(product)
    , _count(count)
    , _craftDoneTime(doneTime)
    , _itemsToSpendOnClaim(std::move(itemsToSpendOnClaim))
{
}

void CraftingItemSerializable::Describe(Fields& fields)
{
    fields.Add("_itemId", _itemId);
    fields.Add("_count", _count);
    fields.Add("_craftDoneTime", _craftDoneTime);
    fields.Add("_itemsToSpendOnClaim", _itemsToSpendOnClaim);
}

}
