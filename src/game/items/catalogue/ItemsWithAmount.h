#pragma once

#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

/// A designers' table of amounts, such as what a rewarded video gives.
class ItemsWithAmount {
public:
    void Describe(Fields& fields) { fields.Add("items", _items); }

    /// 0 for an item that is not listed.
    [[nodiscard]] int GetAmount(ItemId id) const { return AmountOf(_items, id); }

private:
    ItemAmounts _items;
};

}
