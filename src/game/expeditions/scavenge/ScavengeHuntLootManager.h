#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/items/ItemId.h"
#include "game/shop/StoreProduct.h"

namespace Dustreach {
class ILocationResourcesPool;
class IStatisticsStorage;
class InventoryModel;
class ScavengeModel;
class ScavengeRewardController;
class ScenesModel;
class SettingsModel;
class StoreModel;
class TimeModel;
struct ScavengeLootConversionStats;
struct ScavengeModelData;
}

namespace Dustreach {

/// The hunt: paid with energy, it runs for a fixed real time, and then pays a fixed loot.
class ScavengeHuntLootManager final : public Object {
public:
    static constexpr StoreProductName HuntDoubleRewardStoreProductName = StoreProductName::DoubleScavengeLoot;

    ScavengeHuntLootManager(const SettingsModel& settings, TimeModel& time, ScavengeModelData& data,
        ScavengeRewardController& rewards, const ScenesModel& scenes, const IStatisticsStorage& statistics,
        InventoryModel& inventory, const StoreModel& store, ScavengeModel& scavenge);

    /// Every second while a hunt runs: the time left, and the seconds that have passed.
    Event<TimeSpan, std::int64_t> HuntLootTimeProgressed;
    Event<bool> HuntLootInProgress;
    Event<bool> HuntLootReadyToCollect;
    Event<> RewardsGiven;

    void Dispose() { EndSubscriptions(); }

    [[nodiscard]] static StoreProductName HuntRewardStoreProductName() { return HuntDoubleRewardStoreProductName; }
    /// Started and not collected yet.
    [[nodiscard]] bool TimeIsInProgress() const;
    /// Started and not ready yet.
    [[nodiscard]] bool HuntInProgress() const;
    [[nodiscard]] bool IsReadyToCollect() const { return _readyToCollect; }
    [[nodiscard]] bool HasDoubleRewardProductPurchased() const;

    /// Pays the energy and starts; or says why not.
    void TryStartHuntLoot();
    /// Grants the loot of a hunt that is ready, and nothing otherwise.
    void TryCollectHuntLoot();
    void UpdateHuntLoot();
    void InstantUpdateHuntLootCounters();
    [[nodiscard]] bool TryConsumeRequiredEnergy();

    [[nodiscard]] TimeSpan GetHuntLootRemainingTime() const;
    [[nodiscard]] TimeSpan GetHuntLootPassedTimeSpan() const;
    [[nodiscard]] std::int64_t GetHuntLootPassedSeconds() const;
    /// When the running hunt ends, in Unix seconds.
    [[nodiscard]] std::int64_t GetIdleLootEndTime() const;
    [[nodiscard]] int GetMaxHuntCollectTimeInSeconds() const;

    [[nodiscard]] int CalculateHuntCoins() const;
    [[nodiscard]] int CalculateHuntResourceRewardOfLocation(ItemId id) const;
    [[nodiscard]] int CalculateHuntEquipmentCount() const;
    [[nodiscard]] int CalculateHuntDraftCount() const;

    /// Null, with an error in the log, when no location is configured.
    [[nodiscard]] const ILocationResourcesPool* GetLocationResources() const;
    /// Refills the list that the next collection pays from. A resource listed twice is there once.
    const std::vector<ItemId>& GetParsedLocationResources();

private:
    [[nodiscard]] const ScavengeLootConversionStats& Stats() const;
    [[nodiscard]] bool IsStartSet() const;
    [[nodiscard]] int Multiplier() const;
    void GiveHuntLootReward();

    const SettingsModel& _settings;
    TimeModel& _time;
    ScavengeModelData& _data;
    ScavengeRewardController& _rewards;
    const ScenesModel& _scenes;
    const IStatisticsStorage& _statistics;
    InventoryModel& _inventory;
    const StoreModel& _store;
    ScavengeModel& _scavenge;
    std::vector<ItemId> _locationResources;
    /// Not saved: after a restart a finished hunt is ready from the first tick.
    bool _readyToCollect = false;
};

}
