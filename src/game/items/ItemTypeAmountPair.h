#pragma once

#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {

struct ItemTypeAmountPair {
    ItemId id = ItemId::Undefined;
    int amount = 0;

    void Describe(Fields& fields);
    bool operator==(const ItemTypeAmountPair&) const = default;
};

/// Content writes these as a table, {"Wood": 10, "Nail": 4}; saves hold them as a list of pairs.
using ItemAmounts = std::vector<ItemTypeAmountPair>;

/// Raises the amount of an item that is listed already, which keeps its place.
void AddAmount(ItemAmounts& amounts, ItemId id, int amount);
/// The amount of the item's first entry; 0 when it has none.
[[nodiscard]] int AmountOf(const ItemAmounts& amounts, ItemId id);

/// What one source gave of one item. The amount is no part of its identity.
struct ItemTypeAmountSource {
    ItemId id = ItemId::Undefined;
    int amount = 0;
    std::string source;

    ItemTypeAmountSource operator+(int more) const { return {id, amount + more, source}; }
    bool operator==(const ItemTypeAmountSource& other) const { return id == other.id && source == other.source; }
};

/// An item and an amount as remote settings write them.
struct ResourceSerializable {
    /// `Undefined` for a name that is no item.
    ItemId type = ItemId::Undefined;
    int amount = 0;

    void Describe(Fields& fields);
};

}

template <>
struct Engine::Codec<Dustreach::ItemAmounts> {
    static void Read(Dustreach::ItemAmounts& amounts, const Json& json, Reader& reader);
    static Json Write(const Dustreach::ItemAmounts& amounts);
};
