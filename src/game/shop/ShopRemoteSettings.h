#pragma once

#include "game/items/ItemId.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/models/settings/RemoteSettingsView.h"
#include "game/shop/ShopTiers.h"

namespace Dustreach {

/// How many of one currency each store product gives.
class ProductRewards {
public:
    struct Row {
        int reward = 0;
        std::string productId;

        void Describe(Fields& fields);
    };

    /// 0 for a product that is not listed.
    [[nodiscard]] int GetReward(std::string_view productId) const;
    /// In the remote list's order.
    [[nodiscard]] const std::vector<Row>& Rows() const { return _rows; }

protected:
    std::vector<Row> _rows;
};

class GemsConfig final : public ProductRewards {
public:
    void Describe(Fields& fields);
};

class TicketsConfig final : public ProductRewards {
public:
    void Describe(Fields& fields);
};

struct ItemForGemsSettings {
    ItemId itemId = ItemId::Undefined;
    int count = 0;
    int priceInGemsPerUnit = 0;

    void Describe(Fields& fields);
};

class ItemsForGemsSettings {
public:
    void Describe(Fields& fields);

    /// Null for an item that gems don't buy.
    [[nodiscard]] const ItemForGemsSettings* Get(ItemId id) const;

private:
    std::vector<ItemForGemsSettings> _itemsForGems;
};

/// What each coin tier gives, in minutes of the player's coin income, and what the two that are sold cost in gems.
struct CoinsConfig {
    int tierOneCoinTime = 120;
    int tierTwoCoinTime = 360;
    int tierThreeCoinTime = 1440;
    int secondTierSoftCurrencyCost = 90;
    int thirdTierSoftCurrencyCost = 288;

    void Describe(Fields& fields);
    /// Negative minutes would take coins away, and a negative cost would give gems.
    [[nodiscard]] bool IsUsable() const;
    [[nodiscard]] int MinutesOf(ShopCoinsTier tier) const;
};

struct ShopChestRarityWeightPairInfo {
    Rarity contentRarity = Rarity::Common;
    int weight = 0;

    void Describe(Fields& fields);
};

struct ShopChestContent {
    ShopChestsTier shopChestTier = ShopChestsTier::Tier1;
    ItemId keyId = ItemId::Undefined;
    int requiredKeyAmount = 0;
    std::string shopChestHeader;
    int shopChestPrice = 0;
    int freeAdResetDays = 0;
    std::vector<ShopChestRarityWeightPairInfo> contentRewardWeightPairs;

    void Describe(Fields& fields);
    /// Negative amounts would give what they should take.
    [[nodiscard]] bool IsUsable() const;
};

/// The two chest tiers. A tier that is listed more than once takes its first entry.
class ChestRarityConfig {
public:
    void Describe(Fields& fields);
    /// Leaves out the weights of rarities that no piece can have.
    void AfterRead();
    void ReplaceUnusableTiers(const ChestRarityConfig& builtIn);

    /// An empty content for a tier that is not listed.
    [[nodiscard]] const ShopChestContent& GetChestContent(ShopChestsTier tier) const;
    [[nodiscard]] bool HasChestContent(ShopChestsTier tier) const;

private:
    std::vector<ShopChestContent> _shopChestContents;
};

/// The sections of the shop window, also the places that it can be opened at.
ENGINE_ENUM(ShopCategory, None, Gems, Coins, Chests, SpecialOffers, DailyDeals, Tickets, CPBoosters);

/// From which absolute task each section of the shop shows.
class ShopCategoriesUnlockSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    /// 0 for a section that is not listed.
    [[nodiscard]] int Get(ShopCategory category) const;

private:
    struct ShopCategoryUnlockSetting {
        std::string category;
        int absoluteTaskNumber = 0;

        void Describe(Fields& fields);
    };

    std::vector<ShopCategoryUnlockSetting> _tasksToUnlockShopCategories;
    std::map<ShopCategory, int> _tasksByCategory;
};

/// Whether a rarity is one that a piece of equipment can have.
[[nodiscard]] bool IsDrawableRarity(Rarity rarity);

class ShopRemoteSettings : RemoteSettingsView {
public:
    ShopRemoteSettings();

    [[nodiscard]] const GemsConfig& GetGemsConfig() const { return _gems; }
    [[nodiscard]] const TicketsConfig& GetTicketsConfig() const { return _tickets; }
    [[nodiscard]] const CoinsConfig& GetCoinsConfig() const { return _coins; }
    [[nodiscard]] const ChestRarityConfig& ChestsConfig() const { return _chests; }
    [[nodiscard]] const ShopCategoriesUnlockSettings& TasksToUnlockShopCategories() const { return _unlocks; }
    [[nodiscard]] const ItemsForGemsSettings& ItemsGivenForGems() const { return _itemsForGems; }

    [[nodiscard]] int MaxShopChestTierTwoCountForSecuredReward() const
    {
        return Config().maxShopChestTierTwoCountForSecuredReward;
    }
    /// `Epic` for a number that is no rarity a piece can have.
    [[nodiscard]] Rarity ContentRarityForShopChestTierTwoSecuredReward() const;
    [[nodiscard]] int DaysToResetCPBoosterOffers() const { return Config().daysToResetCPBoosterOffers; }
    // Absolute task numbers.
    [[nodiscard]] int TaskToShowShopButton() const { return Config().taskToShowShopButton; }
    [[nodiscard]] int TaskToShowCurrencies() const { return Config().taskToShowCurrencies; }
    [[nodiscard]] int TaskToShowTicketsOffer1() const { return Config().taskToShowTicketsOffer1; }
    [[nodiscard]] int TaskToShowTicketsOffer2() const { return Config().taskToShowTicketsOffer2; }
    [[nodiscard]] int TaskToShowTicketsOffer3() const { return Config().taskToShowTicketsOffer3; }

private:
    GemsConfig _gems;
    TicketsConfig _tickets;
    CoinsConfig _coins;
    ChestRarityConfig _chests;
    ShopCategoriesUnlockSettings _unlocks;
    ItemsForGemsSettings _itemsForGems;
};

}
