/*
 * Turns the real time since the last claim into coins, drafts, equipment and crystals. The amounts
 * are worked out anew from the saved start time, not added up, so time with the game closed counts
 * too. On each second tick UpdateIdleLoot passes the minutes to the amount methods and caches the
 * results. A claim through TryStartIdleLoot pays those cached amounts and then moves the start
 * time. Until the first claim is recorded in the shared ScavengeModelData, the time counts as
 * fully passed and the loot as full.
 */
#include "game/expeditions/scavenge/ScavengeIdleLootManager.h"

#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/scavenge/ScavengeModelData.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/expeditions/scavenge/ScavengeRewardController.h"
#include "game/items/CoefCalculator.h"
#include "game/items/ResourceMovementSource.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"

namespace Dustreach {

using namespace std::chrono_literals;

ScavengeIdleLootManager::ScavengeIdleLootManager(const SettingsModel& settings, TimeModel& time,
    ScavengeModelData& data, ScavengeRewardController& rewards, const IStatisticsStorage& statistics,
    const ExpeditionsFacadeModel& expeditions)
    : _settings(settings)
    , _time(time)
    , _data(data)
    , _rewards(rewards)
    , _statistics(statistics)
    , _expeditions(expeditions)
{
    // Fills the cached amounts at once, so that a claim before the first tick does not meet
    // ResetCount. Nobody can have subscribed to the events yet, so later listeners get the present
    // amounts through InstantUpdateIdleLootCounters.
    UpdateIdleLoot();
    time.SecondsTick.Subscribe(this, [this] { UpdateIdleLoot(); });
}

void ScavengeIdleLootManager::UpdateIdleLoot()
{
    const std::int64_t minutes = GetIdleLootPassedMinutes();
    if (!_data.ClaimedFirstTimeIdleLoot() || minutes >= Stats().idleMinCollectTimeInMinutes) {
        IdleLootPassedMinCollectTime.Raise(true);
    }
    Announce(GetIdleCollectedCoins(minutes), _coins, IdleCoinCountChanged);
    Announce(GetIdleCollectedDraftCount(minutes), _drafts, IdleDraftCountChanged);
    Announce(GetIdleCollectedEquipmentCount(minutes), _equipment, IdleEquipmentCountChanged);
    Announce(GetIdleCollectedCrystals(minutes), _crystals, IdleCrystalsCountChanged);
    IdleLootTimeProgressed.Raise(GetIdleLootRemainingTime(), GetIdleLootPassedSeconds());
}

void ScavengeIdleLootManager::InstantUpdateIdleLootCounters()
{
    // With the cache back at ResetCount, Announce sees a difference and raises amounts that have
    // not changed as well.
    ResetCounts();
    UpdateIdleLoot();
}

void ScavengeIdleLootManager::TryStartIdleLoot(bool resetStartTime)
{
    if (resetStartTime) {
        // Must come before the new start time is set, because RewardsGiven reports the minutes
        // counted from the old one.
        GiveIdleLootReward();
        _data.SetIdleLootStartTime(ToUnixTimeStamp(TimeModel::CurrentTimeUtc()));
        IdleLootPassedMinCollectTime.Raise(false);
    }
    ResetCounts();
    UpdateIdleLoot();
}

void ScavengeIdleLootManager::TryClaimFirstTimeIdleLoot()
{
    // Ends the state in which the passed time is the maximum whatever the start time says.
    // TryStartIdleLoot does not set this flag itself.
    _data.ClaimFirstTimeIdleLoot();
}

// Pays the amounts as last cached and does not check the minimum collect time; that is left to the
// caller.
void ScavengeIdleLootManager::GiveIdleLootReward()
{
    const std::pair<const char*, int> amounts[] = {
        {"Coin", _coins}, {"Drafts", _drafts}, {"Equipments", _equipment}, {"Crystals", _crystals}};
    // All four amounts are checked before anything is paid, so the grant is never partial. Zero is
    // valid here and is skipped further on.
    for (const auto& [name, amount] : amounts) {
        if (amount == ResetCount) {
            OrvoLogger::LogError("Scavenge: Idle Loot: {} can not be given: {}", name, amount);
            return;
        }
    }
    _rewards.GiveScavengeReward({{ItemId::Coins, _coins}, {ItemId::Crystal, _crystals}}, {{Rarity::Common, _equipment}},
        _drafts, ResourceMovementSource::ScavengeRewardIdleLoot);
    // These minutes are capped at the maximum, and equal the maximum while the first claim is not
    // recorded.
    RewardsGiven.Raise(GetIdleLootPassedMinutes());
}

bool ScavengeIdleLootManager::LootTimeCompleted() const
{
    return GetIdleLootRemainingTime() <= 0s;
}

TimeSpan ScavengeIdleLootManager::GetIdleLootRemainingTime() const
{
    if (!_data.ClaimedFirstTimeIdleLoot()) {
        return 0s;
    }
    return _time.GetRemainingTime(Stats().idleMaxCollectTimeInMinutes, _data.GetIdleLootStartDateTime());
}

TimeSpan ScavengeIdleLootManager::GetIdleLootRemainingTimeUntilMinRequiredMinutes() const
{
    if (!_data.ClaimedFirstTimeIdleLoot()) {
        return 0s;
    }
    return _time.GetRemainingTime(Stats().idleMinCollectTimeInMinutes, _data.GetIdleLootStartDateTime());
}

std::int64_t ScavengeIdleLootManager::GetIdleLootEndTime() const
{
    // Widened before the multiplication so that the product is 64-bit: 480 minutes add 28800
    // seconds. The first claim flag plays no part here.
    return _data.GetIdleLootStartTime() + std::int64_t{Stats().idleMaxCollectTimeInMinutes} * 60;
}

int ScavengeIdleLootManager::GetMaxIdleCollectTimeInSeconds() const
{
    return Stats().idleMaxCollectTimeInMinutes * 60;
}

TimeSpan ScavengeIdleLootManager::GetIdleLootPassedTimeSpan() const
{
    if (!_data.ClaimedFirstTimeIdleLoot()) {
        return std::chrono::minutes(Stats().idleMaxCollectTimeInMinutes);
    }
    // A start in the future, from a clock that was set back, has not passed at all.
    return std::max(TimeModel::CurrentTimeUtc() - _data.GetIdleLootStartDateTime(), TimeSpan::zero());
}

std::int64_t ScavengeIdleLootManager::GetIdleLootPassedMinutes() const
{
    // The cast drops the unfinished minute, so 59 seconds give 0. With a maximum of 480, 500
    // minutes give 480, while GetIdleLootPassedSeconds has no cap and gives 30000.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(GetIdleLootPassedTimeSpan()).count();
    return std::min<std::int64_t>(Stats().idleMaxCollectTimeInMinutes, minutes);
}

std::int64_t ScavengeIdleLootManager::GetIdleLootPassedSeconds() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(GetIdleLootPassedTimeSpan()).count();
}

int ScavengeIdleLootManager::GetIdleCollectedCoins(std::int64_t minutes) const
{
    // Uses today's count of completed expeditions for the whole time passed, so a newly completed
    // one revalues the earlier minutes too.
    return CoefCalculator::CalculateCoinsPerMinute(_statistics.CompletedExpeditionsTotalCount(), minutes,
        _settings.Remote().CoefficientRemote().GetCoefficients());
}

int ScavengeIdleLootManager::GetIdleCollectedDraftCount(std::int64_t minutes) const
{
    const ScavengeLootConversionStats& stats = Stats();
    // The threshold only holds drafts back; afterwards they count from the start. With a minimum
    // of 60 and 5 drafts over 100 minutes, minute 59 gives 0 and minute 60 gives 3 at once.
    return minutes < stats.idleMinDraftCollectTimeInMinutes
        ? 0
        : GetIdleLootEquipmentAmount(stats.idleMaxDraftCount, stats.idleMaxDraftCollectTimeInMinutes, minutes);
}

int ScavengeIdleLootManager::GetIdleCollectedEquipmentCount(std::int64_t minutes) const
{
    const ScavengeLootConversionStats& stats = Stats();
    return minutes < stats.idleMinEquipmentCollectTimeInMinutes
        ? 0
        : GetIdleLootEquipmentAmount(stats.idleMaxEquipmentCount, stats.idleMaxEquipmentCollectTimeInMinutes, minutes);
}

int ScavengeIdleLootManager::GetIdleCollectedCrystals(std::int64_t minutes) const
{
    const AlienMinesModel& mines = _expeditions.AlienMinesModel();
    const int killedBosses = mines.KilledBosses();
    if (killedBosses <= 0) {
        return 0;
    }
    constexpr float MinutesPerHour = 60.0f;
    const float perHour = static_cast<float>(mines.Config().CalculateCrystalGain(killedBosses));
    // Rounded down only after multiplying, so fractions of a crystal carry over between minutes:
    // 15 an hour over 50 minutes is 12.5, which gives 12.
    return static_cast<int>(std::floor(perHour / MinutesPerHour * static_cast<float>(minutes)));
}

int ScavengeIdleLootManager::GetIdleLootEquipmentAmount(int total, int maxMinutes, std::int64_t passedMinutes)
{
    // Checked first, so a maximum of zero minutes gives the full total and never reaches the
    // division by minutesPerItem.
    if (passedMinutes >= maxMinutes) {
        return total;
    }
    if (total <= 0) {
        return 0;
    }
    // With 4 items over 120 minutes one item takes 30 minutes, so 95 minutes give 3. The check
    // above keeps a total of zero out of this division.
    const float minutesPerItem = static_cast<float>(maxMinutes) / static_cast<float>(total);
    return static_cast<int>(std::floor(static_cast<float>(passedMinutes) / minutesPerItem));
}

const ScavengeLootConversionStats& ScavengeIdleLootManager::Stats() const
{
    return _settings.Remote().Scavenge().LootConversionStats();
}

void ScavengeIdleLootManager::ResetCounts()
{
    _coins = _drafts = _equipment = _crystals = ResetCount;
}

void ScavengeIdleLootManager::Announce(int amount, int& cached, const Event<int>& changed)
{
    if (amount != cached) {
        // Stored before the event is raised, so a handler that claims or updates in turn already
        // works with the new amount.
        cached = amount;
        changed.Raise(amount);
    }
}

}
