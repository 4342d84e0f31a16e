#pragma once

#include "game/shop/ShopTiers.h"

namespace Dustreach {

class IStatisticsStorage;
class InventoryModel;
class PlexoraModel;
class SettingsModel;
class StoreData;
class TimeModel;
class UIModel;

/// The shop's three coin tiers. Each gives so many minutes of the player's coin income; the first is free once a day
/// and once more for a video, the others cost gems.
class CoinsPurchasesManager {
public:
    /// The owner pays for the videos, and is kept until they end.
    CoinsPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora, const SettingsModel& settings,
        InventoryModel& inventory, UIModel& ui, const IStatisticsStorage& statistics, TimeModel& time);

    Event<ShopCoinTierOneType> OnClaimedFreeCoinsCountChanged;
    Event<bool, ShopCoinsTier> OnPurchaseCoinsCallback;

    /// Free, by video, or "Not available yet".
    void TryBuyCoinsTierOne();
    /// One purchase of the tier, for its price in gems.
    bool TryConsumeGemsForCoinsTier(ShopCoinsTier tier);

    [[nodiscard]] int GetCoinPriceByTier(ShopCoinsTier tier) const;
    [[nodiscard]] int GetCoinRewardByTier(ShopCoinsTier tier) const;
    [[nodiscard]] std::string GetShopCoinResourceMovementSource(ShopCoinsTier tier) const;
    [[nodiscard]] ShopCoinTierOneType GetClaimedFreeCoinsType() const;
    [[nodiscard]] bool HasAvailableUserActions() const;

    void TryResetFreeCoinsPurchases();

private:
    void CompleteVideo(bool wasWatched);
    void CompleteTierOneClaim();

    Object& _owner;
    StoreData& _data;
    PlexoraModel& _plexora;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    UIModel& _ui;
    const IStatisticsStorage& _statistics;
    TimeModel& _time;
    bool _pendingRewardedAdForCoinsTierOne = false;
};

}
