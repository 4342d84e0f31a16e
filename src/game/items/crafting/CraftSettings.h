#pragma once

#include "framework/Series.h"
#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

struct ItemCraftRequirement {
    ItemId id = ItemId::Undefined;
    /// For each product.
    int amount = 0;
    /// Taken when the products are claimed, and not when the craft starts.
    bool spendOnClaim = false;

    void Describe(Fields& fields);
};

class CraftRequirements {
public:
    CraftRequirements() = default;
    explicit CraftRequirements(std::vector<ItemCraftRequirement> items)
        : _items(std::move(items))
    {
    }

    void Describe(Fields& fields) { fields.Add("items", _items); }

    [[nodiscard]] const std::vector<ItemCraftRequirement>& AllItems() const { return _items; }
    /// What that many products take at the start, and at the claim.
    [[nodiscard]] ItemAmounts InstantlyRequiredItems(int count = 1) const { return Amounts(false, count); }
    [[nodiscard]] ItemAmounts ItemsToSpendOnClaim(int count = 1) const { return Amounts(true, count); }

private:
    [[nodiscard]] ItemAmounts Amounts(bool spendOnClaim, int count) const;

    std::vector<ItemCraftRequirement> _items;
};

/// A recipe.
struct ItemCraftSettings {
    ItemId id = ItemId::Undefined;
    /// Seconds for each product.
    float duration = 0.0f;
    CraftRequirements requirements;

    void Describe(Fields& fields);
};

class CraftSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    /// Null for an item that can't be made, which is an error in the log unless it was expected.
    [[nodiscard]] const ItemCraftSettings* Get(ItemId id, bool isNullExpected = false) const;

private:
    struct RisingRequirement {
        ItemId id = ItemId::Undefined;
        Series count;
        bool spendOnClaim = false;

        void Describe(Fields& fields);
    };

    /// The recipes of a run of tool levels, as rules.
    struct ToolUpgrades {
        int from = 1;
        int to = 1;
        Series duration;
        std::vector<RisingRequirement> requirements;

        void Describe(Fields& fields);
        [[nodiscard]] ItemCraftSettings RecipeOfLevel(int level) const;
    };

    std::vector<ItemCraftSettings> _items;
    std::vector<ToolUpgrades> _toolUpgrades;
    std::map<ItemId, ItemCraftSettings> _itemsById;
};

}
