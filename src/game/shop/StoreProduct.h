#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// The numbers are in saves and the names in remote settings, so neither may change.
// clang-format off
ENGINE_ENUM(StoreProductName,
    None = -1, NoAds = 0,
    Gem1 = 1, Gem2 = 2, Gem3 = 3, Gem4 = 4, Gem5 = 5, Gem6 = 6,
    ResourcesPack1 = 20, ResourcesPack2 = 21, ResourcesPack3 = 22, ResourcesPack4 = 23, ResourcesPack5 = 24,
    CPBoosterPack1 = 25, CPBoosterPack2 = 26, CPBoosterPack3 = 27, ResourcesPackOnlyResources1 = 30,
    ToolDamageBooster = 50, DoubleScavengeLoot = 51, DoubleCrystals = 52, DoubleCoins = 53,
    SkipTimeTicket1 = 70, SkipTimeTicket2 = 71, SkipTimeTicket3 = 72,
    TicketsPack1 = 80, TicketsPack2 = 81, TicketsPack3 = 82,
    BattlePassOne = 90, BattlePassTwo = 91);
// clang-format on

/// Decides what granting a product does.
ENGINE_ENUM(StoreProductCategory, NoAds, Gems, ResourcesPacks, Boosters, RewardMultipliers, SkipTimeTickets,
    CPBoosterPack, BattlePass);
/// A non-consumable product is bought once and owned for good.
ENGINE_ENUM(StoreProductType, Consumable, NonConsumable);

/// One row of the store's fixed catalogue.
struct StoreProduct {
    StoreProductName name = StoreProductName::NoAds;
    /// On the platform's store.
    std::string_view id;
    StoreProductCategory category = StoreProductCategory::NoAds;
    StoreProductType type = StoreProductType::Consumable;
    std::string_view offlinePrice;
};

namespace StoreProductsHelper {

/// Ascending by name.
[[nodiscard]] std::span<const StoreProduct> AllProducts();
/// Null for `None`.
[[nodiscard]] const StoreProduct* Find(StoreProductName name);
/// These three log a miss, and give an empty record, the empty text and `None`.
[[nodiscard]] StoreProduct GetProductInfo(StoreProductName name);
[[nodiscard]] std::string_view GetProductId(StoreProductName name);
[[nodiscard]] StoreProductName GetProductName(std::string_view id);

}

}
