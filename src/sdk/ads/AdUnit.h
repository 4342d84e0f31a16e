#pragma once

#include "sdk/ads/IAdBidding.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/events/PlexoraPlatformManager.h"

namespace Plexora {

class AdRevenue;

/// What every ad format works with.
struct AdServices {
    IAdMediation& mediation;
    IAdBidding& bidding;
    PlexoraPlatformManager& events;
    AdRevenue& revenue;
    const PlexoraRemoteConfig& remoteConfig;
    const PlexoraInfo& info;
};

/// The ads of one format. The names of its events start with the format's short name: "int", "rew" or "banner".
class AdUnit : public Object {
protected:
    AdUnit(const AdServices& services, AdFormat format);

    [[nodiscard]] const AdServices& Services() const { return _services; }
    [[nodiscard]] AdFormat Format() const { return _format; }
    [[nodiscard]] AdCallbacks& Callbacks() const { return _services.mediation.Callbacks(_format); }
    /// Empty when the configuration has no unit for this format.
    [[nodiscard]] const std::string& UnitId() const;

    /// The event's name is given without the format: "loaded" goes out as "int_loaded".
    void Send(PlexoraEvent event) const;
    /// With the network that served the ad, and its revenue.
    void Send(PlexoraEvent event, const AdInfo& ad) const;
    void SendWaterfall(std::string_view outcome, const WaterfallInfo& waterfall) const;

    [[nodiscard]] bool IsBiddingOn(const std::string& slotId) const;
    /// Asks for a bid, hands the answer to the mediation whether it is one or not, and then goes on with `proceed`.
    void Bid(BidRequest request, std::function<void()> proceed);

private:
    Routine BidRoutine(BidRequest request, std::function<void()> proceed);
    [[nodiscard]] std::string_view ShortName() const;

    AdServices _services;
    AdFormat _format;
};

}
