#pragma once

#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Dustreach {

/// Names an item that may change over time, such as the next tool.
class IItemIdProvider : public Object {
public:
    [[nodiscard]] virtual ItemId Id() const = 0;
};

class SimpleItemIdProvider final : public IItemIdProvider {
public:
    explicit SimpleItemIdProvider(ItemId id)
        : _id(id)
    {
    }

    [[nodiscard]] ItemId Id() const override { return _id; }

private:
    ItemId _id;
};

}
