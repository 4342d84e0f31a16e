#pragma once

#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

/// A batch in a workshop: running, or done and waiting to be claimed.
class ICraftingItem : public Object {
public:
    [[nodiscard]] virtual ItemId GetItemId() const = 0;
    /// Unix seconds.
    [[nodiscard]] virtual std::int64_t CraftDoneTime() const = 0;
    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual bool IsCrafted() const = 0;
};

class CraftingItemSerializable final : public ICraftingItem {
public:
    CraftingItemSerializable() = default;
    CraftingItemSerializable(ItemId product, int count, std::int64_t doneTime, ItemAmounts itemsToSpendOnClaim);

    void Describe(Fields& fields);

    [[nodiscard]] ItemId GetItemId() const override { return _itemId; }
    [[nodiscard]] std::int64_t CraftDoneTime() const override { return _craftDoneTime; }
    [[nodiscard]] int Count() const override { return _count; }
    [[nodiscard]] bool IsCrafted() const override { return _isCrafted; }
    /// For the whole batch.
    [[nodiscard]] const ItemAmounts& ItemsToSpendOnClaim() const { return _itemsToSpendOnClaim; }

    void SetCraftDoneTime(std::int64_t time) { _craftDoneTime = time; }
    /// Not saved: after a restart the batch is found to be done once more.
    void MarkCrafted() { _isCrafted = true; }

private:
    ItemId _itemId = ItemId::Undefined;
    int _count = 0;
    std::int64_t _craftDoneTime = 0;
    ItemAmounts _itemsToSpendOnClaim;
    bool _isCrafted = false;
};

/// Something that ends at a Unix time, and can be skipped.
class ICompletionTimeProvider : public Object {
public:
    [[nodiscard]] virtual std::int64_t GetCompletionTimeStamp() const = 0;
};

class CraftCompletionTimeProvider final : public ICompletionTimeProvider {
public:
    /// Without a batch the time is 0.
    explicit CraftCompletionTimeProvider(Ref<ICraftingItem> item)
        : _item(std::move(item))
    {
    }

    [[nodiscard]] std::int64_t GetCompletionTimeStamp() const override { return _item ? _item->CraftDoneTime() : 0; }

private:
    Ref<ICraftingItem> _item;
};

}
