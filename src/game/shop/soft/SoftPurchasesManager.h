/*
 * Groups the chest, coin and daily deal managers in one object and hands each out by reference, so
 * callers work with a part directly.
 */
#pragma once

#include "game/shop/deals/DailyDealsPurchasesManager.h"
#include "game/shop/soft/ChestPurchasesManager.h"
#include "game/shop/soft/CoinsPurchasesManager.h"

namespace Dustreach {

/// What the shop sells for coins, gems, keys and videos. All three parts keep their state in the store's data.
class SoftPurchasesManager {
public:
    // The chest and coin managers keep references to the models they are given, so those have to
    // outlive this object.
    SoftPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora, const SettingsModel& settings,
        InventoryModel& inventory, UIModel& ui, const IStatisticsStorage& statistics, TimeModel& time,
        const GlobalProgressModel& progress);

    [[nodiscard]] ChestPurchasesManager& Chests() { return _chests; }
    [[nodiscard]] CoinsPurchasesManager& Coins() { return _coins; }
    [[nodiscard]] DailyDealsPurchasesManager& DailyDeals() { return _dailyDeals; }
    [[nodiscard]] const ChestPurchasesManager& Chests() const { return _chests; }
    [[nodiscard]] const CoinsPurchasesManager& Coins() const { return _coins; }
    [[nodiscard]] const DailyDealsPurchasesManager& DailyDeals() const { return _dailyDeals; }

private:
    // Held by value, so a reference from the accessors is valid only as long as this object.
    ChestPurchasesManager _chests;
    CoinsPurchasesManager _coins;
    DailyDealsPurchasesManager _dailyDeals;
};

}
