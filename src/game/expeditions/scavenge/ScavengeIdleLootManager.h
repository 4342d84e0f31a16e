#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/Prelude.h"

namespace Dustreach {
class ExpeditionsFacadeModel;
class IStatisticsStorage;
class ScavengeRewardController;
class SettingsModel;
class TimeModel;
struct ScavengeLootConversionStats;
struct ScavengeModelData;
}

namespace Dustreach {

/// The hunter's loot that piles up with real time since it was last claimed, also while the game is closed.
class ScavengeIdleLootManager final : public Object {
public:
    /// An amount that has not been worked out yet.
    static constexpr int ResetCount = -1;

    ScavengeIdleLootManager(const SettingsModel& settings, TimeModel& time, ScavengeModelData& data,
        ScavengeRewardController& rewards, const IStatisticsStorage& statistics,
        const ExpeditionsFacadeModel& expeditions);

    // Each amount is announced when it changes.
    Event<int> IdleCrystalsCountChanged;
    Event<int> IdleCoinCountChanged;
    Event<int> IdleDraftCountChanged;
    Event<int> IdleEquipmentCountChanged;
    /// Every second while the loot can be claimed, and with false just after a claim.
    Event<bool> IdleLootPassedMinCollectTime;
    /// Every second: the time until the loot is full, and the seconds that have passed.
    Event<TimeSpan, std::int64_t> IdleLootTimeProgressed;
    /// With the minutes that had really passed.
    Event<std::int64_t> RewardsGiven;

    void Dispose() { EndSubscriptions(); }

    void UpdateIdleLoot();
    /// Announces every amount again.
    void InstantUpdateIdleLootCounters();
    /// With true, grants the loot and starts the next one now.
    void TryStartIdleLoot(bool resetStartTime);
    void TryClaimFirstTimeIdleLoot();
    void GiveIdleLootReward();

    /// Full, or the first claim of the save is still to come.
    [[nodiscard]] bool LootTimeCompleted() const;
    [[nodiscard]] TimeSpan GetIdleLootRemainingTime() const;
    [[nodiscard]] TimeSpan GetIdleLootRemainingTimeUntilMinRequiredMinutes() const;
    /// In Unix seconds.
    [[nodiscard]] std::int64_t GetIdleLootEndTime() const;
    [[nodiscard]] int GetMaxIdleCollectTimeInSeconds() const;

    /// Never negative, even when the clock was set back.
    [[nodiscard]] TimeSpan GetIdleLootPassedTimeSpan() const;
    /// Capped at the full loot's minutes.
    [[nodiscard]] std::int64_t GetIdleLootPassedMinutes() const;
    [[nodiscard]] std::int64_t GetIdleLootPassedSeconds() const;

    [[nodiscard]] int GetIdleCollectedCoins(std::int64_t minutes) const;
    [[nodiscard]] int GetIdleCollectedDraftCount(std::int64_t minutes) const;
    [[nodiscard]] int GetIdleCollectedEquipmentCount(std::int64_t minutes) const;
    /// None until the mines' first boss has fallen.
    [[nodiscard]] int GetIdleCollectedCrystals(std::int64_t minutes) const;
    /// One item for each `maxMinutes / total` minutes, and all of them from `maxMinutes` on.
    [[nodiscard]] static int GetIdleLootEquipmentAmount(int total, int maxMinutes, std::int64_t passedMinutes);

private:
    [[nodiscard]] const ScavengeLootConversionStats& Stats() const;
    void ResetCounts();
    static void Announce(int amount, int& cached, const Event<int>& changed);

    const SettingsModel& _settings;
    TimeModel& _time;
    ScavengeModelData& _data;
    ScavengeRewardController& _rewards;
    const IStatisticsStorage& _statistics;
    const ExpeditionsFacadeModel& _expeditions;
    int _coins = ResetCount;
    int _drafts = ResetCount;
    int _equipment = ResetCount;
    int _crystals = ResetCount;
};

}
