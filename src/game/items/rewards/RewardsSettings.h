#pragma once

#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

ENGINE_ENUM(RewardType, Items, RandomItems, RandomItemsOfCategory, Coins);
/// Which items of a category may be drawn.
ENGINE_ENUM(ResourceType, Any, Craftable, NotCraftable);

struct RewardSettings {
    virtual ~RewardSettings() = default;

    int id = 0;

    [[nodiscard]] virtual RewardType Type() const = 0;
};

struct ItemRewardSettings final : RewardSettings {
    ItemId itemId = ItemId::Undefined;
    int amount = 0;

    void Describe(Fields& fields);
    [[nodiscard]] RewardType Type() const override { return RewardType::Items; }
};

/// A resource of the current location.
struct RandomItemsRewardSettings final : RewardSettings {
    /// The fraction of the resource's maximum.
    float percent = 0.0f;

    void Describe(Fields& fields);
    [[nodiscard]] RewardType Type() const override { return RewardType::RandomItems; }
};

struct RandomItemsOfCategoryRewardSettings final : RewardSettings {
    ItemCategory itemCategory = ItemCategory::Resource;
    int amount = 0;
    ResourceType filter = ResourceType::Any;

    void Describe(Fields& fields);
    [[nodiscard]] RewardType Type() const override { return RewardType::RandomItemsOfCategory; }
};

/// The coins of some minutes of the player's income.
struct CoinsRewardSettings final : RewardSettings {
    int minutes = 0;

    void Describe(Fields& fields);
    [[nodiscard]] RewardType Type() const override { return RewardType::Coins; }
};

/// A remote pool of numbered rewards. Of two with one number, the first counts.
class RewardsSettings {
public:
    void Describe(Fields& fields);
    void AfterRead() const;

    /// Null, with an error in the log, when there is none.
    [[nodiscard]] const RewardSettings* Get(int id) const;
    [[nodiscard]] std::vector<const RewardSettings*> AllRewards() const;

private:
    [[nodiscard]] std::vector<const RewardSettings*> Listed() const;

    std::vector<ItemRewardSettings> _items;
    std::vector<RandomItemsRewardSettings> _randomItems;
    std::vector<RandomItemsOfCategoryRewardSettings> _randomItemsOfCategory;
    std::vector<CoinsRewardSettings> _coins;
};

}
