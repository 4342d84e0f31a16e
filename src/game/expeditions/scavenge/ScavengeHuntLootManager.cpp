/*
 * Runs a timed hunt that is paid for in energy and gives loot once its time is up. The saved start
 * time and the ready flag together make the state: no start means idle, a start without the flag
 * means running, and the flag means loot is waiting. A tick each second compares the start time
 * with the configured length and sets the flag; collecting pays out and clears both. Listeners
 * follow through events, and amounts are worked out at the moment of payment.
 */
#include "game/expeditions/scavenge/ScavengeHuntLootManager.h"

#include "framework/TimeSpanExtensions.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/flow/ScenesModel.h"
#include "game/items/CoefCalculator.h"
#include "game/items/InventoryModel.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/shop/StoreModel.h"

namespace Dustreach {

using namespace std::chrono_literals;

ScavengeHuntLootManager::ScavengeHuntLootManager(const SettingsModel& settings, TimeModel& time,
    ScavengeModelData& data, ScavengeRewardController& rewards, const ScenesModel& scenes,
    const IStatisticsStorage& statistics, InventoryModel& inventory, const StoreModel& store, ScavengeModel& scavenge)
    : _settings(settings)
    , _time(time)
    , _data(data)
    , _rewards(rewards)
    , _scenes(scenes)
    , _statistics(statistics)
    , _inventory(inventory)
    , _store(store)
    , _scavenge(scavenge)
{
    time.SecondsTick.Subscribe(this, [this] { UpdateHuntLoot(); });
}

// Stays true while finished loot waits to be collected, whereas HuntInProgress turns false as soon
// as the hunt is ready.
bool ScavengeHuntLootManager::TimeIsInProgress() const
{
    return IsStartSet();
}

bool ScavengeHuntLootManager::HuntInProgress() const
{
    return !_readyToCollect && IsStartSet();
}

bool ScavengeHuntLootManager::HasDoubleRewardProductPurchased() const
{
    return _store.WasNonConsumablePurchased(HuntDoubleRewardStoreProductName);
}

void ScavengeHuntLootManager::TryStartHuntLoot()
{
    if (IsStartSet() && !_readyToCollect) {
        _scavenge.ShowFloatingText("CLAIM IN: " + ToTimeString(GetHuntLootRemainingTime()));
        return;
    }
    // Energy is taken only after the running hunt has been ruled out, so asking too early costs
    // nothing.
    if (!TryConsumeRequiredEnergy()) {
        _scavenge.ShowFloatingText("Not enough Energy");
        return;
    }
    _readyToCollect = false;
    // The state is written before the events are raised, so that listeners who query the manager
    // already see the new hunt.
    _data.SetHuntLootStartTime(ToUnixTimeStamp(TimeModel::CurrentTimeUtc()));
    HuntLootReadyToCollect.Raise(false);
    HuntLootInProgress.Raise(true);
    // Shows the new countdown at once instead of leaving the old numbers until the next tick.
    InstantUpdateHuntLootCounters();
}

void ScavengeHuntLootManager::TryCollectHuntLoot()
{
    // Only a finished hunt pays, whoever asks.
    if (!_readyToCollect) {
        return;
    }
    GiveHuntLootReward();
    _readyToCollect = false;
    // Clearing the start time returns the manager to idle, and the tick then has nothing to do
    // until another start.
    _data.SetHuntLootStartTime(ScavengeModelData::Unset);
    HuntLootReadyToCollect.Raise(false);
    HuntLootInProgress.Raise(false);
}

void ScavengeHuntLootManager::UpdateHuntLoot()
{
    // Once the hunt is ready the tick stops here, so the ready event below is raised once per hunt
    // and not each second.
    if (_readyToCollect || !IsStartSet()) {
        return;
    }
    const TimeSpan remaining = GetHuntLootRemainingTime();
    HuntLootTimeProgressed.Raise(remaining, GetHuntLootPassedSeconds());
    // The cast drops fractions of a second, so 900 milliseconds left already count as zero and the
    // hunt is ready.
    if (std::chrono::duration_cast<std::chrono::seconds>(remaining) <= 0s) {
        _readyToCollect = true;
        HuntLootReadyToCollect.Raise(true);
    }
}

// Brings a listener fully up to date without waiting for a change. The update runs first, so that
// the ready flag sent afterwards is current.
void ScavengeHuntLootManager::InstantUpdateHuntLootCounters()
{
    UpdateHuntLoot();
    HuntLootReadyToCollect.Raise(_readyToCollect);
    HuntLootInProgress.Raise(HuntInProgress());
    HuntLootTimeProgressed.Raise(GetHuntLootRemainingTime(), GetHuntLootPassedSeconds());
}

bool ScavengeHuntLootManager::TryConsumeRequiredEnergy()
{
    const int energy = Stats().huntRequiredEnergyToStart;
    // The whole price is checked before anything is removed, so a refusal leaves the inventory
    // untouched.
    if (!_inventory.HasEnough(ItemId::Energy, energy)) {
        return false;
    }
    _inventory.Remove(ItemId::Energy, energy, ResourceMovementSource::ScavengeHuntStart);
    return true;
}

TimeSpan ScavengeHuntLootManager::GetHuntLootRemainingTime() const
{
    return _time.GetRemainingTime(Stats().huntMaxCollectTimeInMinutes, _data.GetHuntLootStartDateTime());
}

TimeSpan ScavengeHuntLootManager::GetHuntLootPassedTimeSpan() const
{
    return TimeModel::CurrentTimeUtc() - _data.GetHuntLootStartDateTime();
}

std::int64_t ScavengeHuntLootManager::GetHuntLootPassedSeconds() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(GetHuntLootPassedTimeSpan()).count();
}

std::int64_t ScavengeHuntLootManager::GetIdleLootEndTime() const
{
    // The minutes are widened before the multiplication, which keeps it clear of int overflow. A
    // start at 1000 with 30 minutes ends at 2800. The result has meaning only while a start time
    // is set.
    return _data.GetHuntLootStartTime() + std::int64_t{Stats().huntMaxCollectTimeInMinutes} * 60;
}

int ScavengeHuntLootManager::GetMaxHuntCollectTimeInSeconds() const
{
    return Stats().huntMaxCollectTimeInMinutes * 60;
}

int ScavengeHuntLootManager::CalculateHuntCoins() const
{
    // Uses the configured coin minutes, not the time passed, so a hunt collected late earns no
    // extra.
    return CoefCalculator::CalculateCoinsPerMinute(_statistics.CompletedExpeditionsTotalCount(),
               Stats().huntMaxCoinTimeInMinutes, _settings.Remote().CoefficientRemote().GetCoefficients())
        * Multiplier();
}

// Takes a percentage of the location's maximum, which grows or shrinks with the coefficients for
// the expeditions completed. An id that the location does not list keeps a maximum of 0 and so
// pays 0.
int ScavengeHuntLootManager::CalculateHuntResourceRewardOfLocation(ItemId id) const
{
    const float percentage = CoefCalculator::CalculateResourcesPercentage(
        _statistics.CompletedExpeditionsTotalCount(), _settings.Remote().CoefficientRemote().GetCoefficients());
    int maxAmount = 0;
    if (const ILocationResourcesPool* pool = GetLocationResources()) {
        const auto& resources = pool->Resources();
        if (const auto found = std::ranges::find(resources, id, &ResourceIdMaxAmountPair::resource);
            found != resources.end()) {
            maxAmount = found->maxAmount;
        }
    }
    // Rounding up comes before the multiplier: 50 percent of 15 is 7.5, which becomes 8 and then
    // 16 when doubled, not 15.
    const int amount = static_cast<int>(std::ceil(static_cast<float>(maxAmount) / 100.0f * percentage));
    return amount * Multiplier();
}

int ScavengeHuntLootManager::CalculateHuntEquipmentCount() const
{
    return Stats().huntMaxEquipmentCount * Multiplier();
}

int ScavengeHuntLootManager::CalculateHuntDraftCount() const
{
    return Stats().huntMaxDraft * Multiplier();
}

// Returns null when no locations are configured. Both callers allow for that, one with an amount
// of zero and the other with an empty list.
const ILocationResourcesPool* ScavengeHuntLootManager::GetLocationResources() const
{
    const LocationResourcesWrapper& wrapper = _settings.Remote().Scavenge().LocationResources();
    if (wrapper.Locations().empty()) {
        OrvoLogger::LogError(
            "Plexora Config: *resourcesPerLocation* setting is empty. Please check the json and/or local parsing.");
        return nullptr;
    }
    bool found = false;
    return &wrapper.Get(_scenes.CurrentScene(), found);
}

// Rebuilds the member list for the current scene, keeping the first of each repeated id so that
// none is paid twice. GiveHuntLootReward pays from this same list. The returned reference points
// at the member, so its contents change with the next call.
const std::vector<ItemId>& ScavengeHuntLootManager::GetParsedLocationResources()
{
    _locationResources.clear();
    if (const ILocationResourcesPool* pool = GetLocationResources()) {
        for (const ResourceIdMaxAmountPair& pair : pool->Resources()) {
            if (std::ranges::find(_locationResources, pair.resource) == _locationResources.end()) {
                _locationResources.push_back(pair.resource);
            }
        }
    }
    return _locationResources;
}

const ScavengeLootConversionStats& ScavengeHuntLootManager::Stats() const
{
    return _settings.Remote().Scavenge().LootConversionStats();
}

bool ScavengeHuntLootManager::IsStartSet() const
{
    return _data.GetHuntLootStartTime() != ScavengeModelData::Unset;
}

int ScavengeHuntLootManager::Multiplier() const
{
    // Ownership is looked up at each call, so a purchase made during a hunt already counts when
    // that hunt is collected.
    return HasDoubleRewardProductPurchased() ? Stats().huntInAppMultiplier : 1;
}

void ScavengeHuntLootManager::GiveHuntLootReward()
{
    // Coins always lead the list, and the location's resources follow in the order in which they
    // were parsed.
    std::vector<std::pair<ItemId, int>> amounts{{ItemId::Coins, CalculateHuntCoins()}};
    for (const ItemId id : _locationResources) {
        amounts.emplace_back(id, CalculateHuntResourceRewardOfLocation(id));
    }
    _rewards.GiveScavengeReward(amounts, {{Rarity::Common, CalculateHuntEquipmentCount()}}, CalculateHuntDraftCount(),
        ResourceMovementSource::ScavengeRewardExpeditionLoot);
    RewardsGiven.Raise();
}

}
