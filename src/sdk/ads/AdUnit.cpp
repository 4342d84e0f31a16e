/*
 * Gives the ad formats their shared base: the unit id, the event names and the bidding step. A
 * format's event passes through Send, which puts the short name in front and hands it to the event
 * manager. With bidding, Bid starts a routine that waits for the answer, gives it to the mediation
 * and only then lets the format go on.
 */
#include "sdk/ads/AdUnit.h"

#include "sdk/ads/AdContexts.h"
#include "sdk/config/PlexoraRemoteConfig.h"

namespace Plexora {

// The copy of `services` holds references, so the parts behind it must outlive the unit.
AdUnit::AdUnit(const AdServices& services, AdFormat format)
    : _services(services)
    , _format(format)
{
}

// Looks the id up on each call and returns a reference into the remote configuration, not a copy.
const std::string& AdUnit::UnitId() const
{
    const PlexoraAdsInternals& units = _services.remoteConfig.AdsInternals();
    switch (_format) {
    case AdFormat::Interstitial: return units.interstitialId;
    case AdFormat::Rewarded: return units.rewardedId;
    default: return units.bannerId;
    }
}

std::string_view AdUnit::ShortName() const
{
    switch (_format) {
    case AdFormat::Interstitial: return "int";
    case AdFormat::Rewarded: return "rew";
    default: return "banner";
    }
}

void AdUnit::Send(PlexoraEvent event) const
{
    event.name = fmt::format("{}_{}", ShortName(), event.name);
    _services.events.SendEvent(event);
}

// Fills in the ad's details and leaves the prefix to the other overload. Adding it here too would
// turn "paid" into "banner_banner_paid".
void AdUnit::Send(PlexoraEvent event, const AdInfo& ad) const
{
    event.adNetwork = ad.networkName;
    event.networkPlacementID = ad.networkPlacement;
    event.revenue = ad.revenue;
    Send(std::move(event));
}

void AdUnit::SendWaterfall(std::string_view outcome, const WaterfallInfo& waterfall) const
{
    // Goes straight to the event manager because the short name stands in the middle, as in
    // "waterfall_info_int_not_loaded".
    _services.events.SendEvent({.name = fmt::format("waterfall_info_{}_{}", ShortName(), outcome),
        .context = AdContexts::Waterfall(waterfall)});
}

bool AdUnit::IsBiddingOn(const std::string& slotId) const
{
    return !_services.remoteConfig.AdsInternals().biddingAppId.empty() && !slotId.empty();
}

void AdUnit::Bid(BidRequest request, std::function<void()> proceed)
{
    StartRoutine(this, BidRoutine(std::move(request), std::move(proceed)));
}

// The parameters are taken by value so that they stay alive in the routine while it is suspended.
Routine AdUnit::BidRoutine(BidRequest request, std::function<void()> proceed)
{
    const auto answer = std::make_shared<BidAnswer>();
    co_await _services.bidding.RequestBid(std::move(request), answer);
    _services.mediation.SetLocalExtraParameter(
        UnitId(), answer->error ? "bidding_error" : "bidding_response", answer->payload);
    // Runs after a failed bid as well, so the ad is still requested. It must follow the extra
    // parameter, which the mediation needs to have when the ad loads.
    proceed();

    if (answer->error) {
        _services.events.SendEvent({.name = fmt::format("bidding_{}_error", ShortName()),
            .context = fmt::format("{}: {}", answer->error->code, answer->error->message)});
    } else {
        _services.events.SendEvent({.name = fmt::format("bidding_{}_loaded", ShortName())});
    }
}

}
