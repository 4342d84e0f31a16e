/*
 * Builds the JSON texts that go out as the context of analytics events. Loaded and Ad each start
 * an object with their own members and let WithAdInfo append those that describe the ad and turn
 * it into text. The two error texts share ErrorWithLatency and differ only in the type of the
 * latency. Nothing is stored here, so the functions can be called in any order.
 */
#include "sdk/ads/AdContexts.h"

namespace Plexora::AdContexts {

namespace {

/// Cents for a thousand impressions.
std::string RevenueCpm(const AdInfo& ad)
{
    // Fifteen digits hide the noise of the multiplication.
    return fmt::format("{:.15g}", ad.revenue * 100 * 1000);
}

// Takes the object by value and adds to it, so the caller's members stay in front. A revenue of
// 0.0123 goes out as the text "1230", since 0.0123 * 100 * 1000 = 1230.
std::string WithAdInfo(Json json, const AdInfo& ad)
{
    json.Set("network", ad.networkName);
    json.Set("ad_unit_identifier", ad.adUnitIdentifier);
    json.Set("network_placement", ad.networkPlacement);
    json.Set("creative_identifier", ad.creativeIdentifier);
    json.Set("ad_info_placement", ad.placement);
    json.Set("revenue_cpm", RevenueCpm(ad));
    return json.ToString();
}

// The latency comes in as finished JSON, so the caller picks its type: for 850 milliseconds Error
// passes the number 850 and RewardedLoadFailure the text "850".
std::string ErrorWithLatency(const AdError& error, Json latency)
{
    Json json;
    json.Set("error_info", error.message);
    json.Set("waterfall_info_name", error.waterfall.name);
    json.Set("waterfall_info_latency", std::move(latency));
    return json.ToString();
}

}

std::string Loaded(const AdInfo& ad)
{
    Json json;
    json.Set("waterfall_info_name", ad.waterfall.name);
    json.Set("waterfall_info_latency", fmt::to_string(ad.waterfall.latencyMilliseconds));
    return WithAdInfo(std::move(json), ad);
}

std::string Ad(std::string_view placement, const AdInfo& ad)
{
    return WithAdInfo(Json().Set("placement", placement), ad);
}

std::string Error(const AdError& error)
{
    return ErrorWithLatency(error, error.waterfall.latencyMilliseconds);
}

std::string RewardedLoadFailure(const AdError& error)
{
    return ErrorWithLatency(error, fmt::to_string(error.waterfall.latencyMilliseconds));
}

std::string Waterfall(const WaterfallInfo& waterfall)
{
    // Made as an array from the start, so that a waterfall without responses is still written as a
    // list.
    Json list = Json::MakeArray();
    for (const NetworkResponse& response : waterfall.responses) {
        Json json;
        json.Set("network_name", response.networkName);
        json.Set("ad_load_state", response.adLoadState);
        json.Set("latency", fmt::to_string(response.latencyMilliseconds));
        json.Set("error_code", response.errorCode);
        json.Set("error_message", response.errorMessage);
        list.Add(std::move(json));
    }
    return list.ToString();
}

std::string Networks(const std::vector<MediatedNetwork>& networks)
{
    // Keyed by the network's name, so the versions of one network can be looked up without
    // searching a list.
    Json byName = Json::MakeObject();
    for (const MediatedNetwork& network : networks) {
        byName.Set(
            network.name, Json().Set("AdapterVersion", network.adapterVersion).Set("SdkVersion", network.sdkVersion));
    }
    return Json().Set("network_info", std::move(byName)).ToString();
}

}
