/*
 * Passes the revenue of each reported ad to the attribution service and, if the remote
 * configuration allows it, to the native analytics. Full-screen ads also feed a running count and
 * sum, which are sent and cleared after ten of them. Both are saved after each such ad, so a group
 * may span several runs. LoadRevenueData has to run before the first Report, or the stored
 * progress would be overwritten by a count that began at zero.
 */
#include "sdk/ads/AdRevenue.h"

#include "engine/platform/KeyValueStore.h"
#include "framework/StringExtensions.h"
#include "sdk/attribution/IAttributionService.h"
#include "sdk/config/PlexoraRemoteConfig.h"
#include "sdk/native/IPlexoraNative.h"

namespace Plexora {

namespace {

constexpr int AdsPerAggregate = 10;
constexpr std::string_view SumKey = "plexora_revenue10x_sum";
constexpr std::string_view CountKey = "plexora_revenue10x_count";

// The first word found wins, so a placement named "rewarded_interstitial" counts as rewarded only.
constexpr std::pair<std::string_view, std::string_view> WatchedCounterKeys[] = {
    {"rewarded", "WATCHED_REWARDED_AD_COUNTER"},
    {"interstitial", "WATCHED_INTERSTITIAL_AD_COUNTER"},
};

/// Only a placement that has its format's word in its name is counted.
std::optional<int> CountWatchedAds(std::string_view placement)
{
    KeyValueStore& store = KeyValueStore::Instance();
    for (const auto& [word, key] : WatchedCounterKeys) {
        if (Orvo::ContainsIgnoringCase(placement, word)) {
            const int watched = store.GetInt(key) + 1;
            store.SetInt(key, watched);
            store.Flush();
            return watched;
        }
    }
    return std::nullopt;
}

}

// Keeps references only, so all three objects must outlive this one.
AdRevenue::AdRevenue(IPlexoraNative& native, IAttributionService& attribution, const PlexoraRemoteConfig& remoteConfig)
    : _native(native)
    , _attribution(attribution)
    , _remoteConfig(remoteConfig)
{
}

void AdRevenue::LoadRevenueData()
{
    const KeyValueStore& store = KeyValueStore::Instance();
    // A text that can't be parsed, such as the empty one, falls back to a default value instead of
    // failing.
    _sum = Json::Parse(store.GetString(SumKey)).value_or(Json()).AsDouble();
    _count = store.GetInt(CountKey);
}

void AdRevenue::Report(const AdInfo& ad)
{
    // Comes before the switch is checked, so attribution hears of the ad even when native events
    // are off. In that case the ad isn't added to the group of ten either.
    SendAdInfoAttribution(ad);
    if (!_remoteConfig.Internals().nativeAdEventsEnabled) {
        return;
    }
    _native.AdRevenue(EnumName(ad.format), ad.revenue, ad.networkName, ad.adUnitIdentifier);
    if (ad.format != AdFormat::Banner) {
        LogAggregatedAdRevenue(ad.revenue);
    }
}

void AdRevenue::SendAdInfoAttribution(const AdInfo& ad)
{
    _attribution.TrackAdRevenue({.source = "ad_mediation",
        .revenue = ad.revenue,
        .currency = "USD",
        .network = ad.networkName,
        .placement = ad.placement,
        .adImpressionsCount = CountWatchedAds(ad.placement)});
}

void AdRevenue::LogAggregatedAdRevenue(double revenue)
{
    ++_count;
    _sum += revenue;
    // Nine ads of 0.01 only raise the sum to 0.09. The tenth sends 0.10 and starts again from
    // zero.
    if (_count == AdsPerAggregate) {
        _native.CustomLogEvent("AdsShown10", Json().Set("RevenueAdsShown10", _sum));
        _count = 0;
        _sum = 0.0;
    }
    // Saved after the reset, so a finished group isn't loaded and sent again in the next run.
    SaveRevenueData();
}

void AdRevenue::SaveRevenueData() const
{
    KeyValueStore& store = KeyValueStore::Instance();
    store.SetString(SumKey, fmt::to_string(_sum));
    store.SetInt(CountKey, _count);
    store.Flush();
}

}
