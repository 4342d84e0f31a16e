/*
 * Runs the banner from its delayed set-up to its revenue events. InitializeBanner schedules SetUp,
 * which subscribes to the mediation's callbacks and creates the banner, after a bid if bidding is
 * on. ShowBanner may be called before that: the wish is remembered and carried out by
 * CreateBannerAd.
 */
#include "sdk/ads/BannerAd.h"

#include "sdk/ads/AdContexts.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/config/PlexoraRemoteConfig.h"

namespace Plexora {

namespace {

/// The full-screen formats load first.
constexpr float SecondsBeforeCreation = 5.0f;
constexpr const char* Placement = "banner";

}

BannerAd::BannerAd(const AdServices& services)
    : AdUnit(services, AdFormat::Banner)
{
}

void BannerAd::InitializeBanner()
{
    // The exchange lets only the first call through, so the callbacks aren't subscribed twice and
    // no second banner is created.
    if (!std::exchange(_isStarted, true)) {
        CallAfterUnscaled(this, SecondsBeforeCreation, [this] { SetUp(); });
    }
}

void BannerAd::ShowBanner()
{
    if (!_isCreated) {
        // The conditions for showing are not tested yet. CreateBannerAd calls this method again,
        // and they are judged then, with the values of that moment.
        _showWhenReady = true;
    } else if (!_isShowing && !Services().info.noAds && !Services().remoteConfig.AdsConfig().disableBanner) {
        Services().mediation.SetBannerVisible(true);
        _isShowing = true;
    }
}

void BannerAd::HideBanner()
{
    // Hiding a banner that isn't showing does nothing, so no "hide" event goes out without a
    // banner on screen.
    if (std::exchange(_isShowing, false)) {
        Send({.name = "hide"});
        Services().mediation.SetBannerVisible(false);
    }
}

void BannerAd::SetAutoRefresh(bool isOn)
{
    if (_isShowing) {
        Services().mediation.SetBannerAutoRefresh(isOn);
    }
}

void BannerAd::SetUp()
{
    // Checked after the delay, so a purchase that removes ads during the wait still prevents the
    // banner.
    if (UnitId().empty() || Services().info.noAds) {
        return;
    }

    // Subscribed before the banner is created, so that the outcome of its first load is heard.
    Callbacks().LoadFailed.Subscribe(this, &BannerAd::HandleLoadFailed);
    Callbacks().Clicked.Subscribe(this, &BannerAd::HandleClicked);
    Callbacks().RevenuePaid.Subscribe(this, &BannerAd::HandleRevenuePaid);

    if (IsBiddingOn(Services().remoteConfig.AdsInternals().biddingBannerId)) {
        Bid(MakeBidRequest(), [this] { CreateBannerAd(); });
    } else {
        CreateBannerAd();
    }
    Send({.name = "init"});
}

BidRequest BannerAd::MakeBidRequest() const
{
    const PlexoraAdsInternals& slots = Services().remoteConfig.AdsInternals();
    // A tablet without a slot of its own falls through to the 320 by 50 request.
    if (Services().mediation.IsTablet() && !slots.biddingTabletBannerId.empty()) {
        return {.slotId = slots.biddingTabletBannerId, .width = 728, .height = 90};
    }
    return {.slotId = slots.biddingBannerId, .width = 320, .height = 50};
}

void BannerAd::CreateBannerAd()
{
    // Has to be set before ShowBanner is called below, which would otherwise only note the wish
    // again and show nothing.
    _isCreated = true;
    Services().mediation.CreateBanner(UnitId(), Color::White());
    if (std::exchange(_showWhenReady, false)) {
        ShowBanner();
    }
}

void BannerAd::HandleLoadFailed(const AdError& error)
{
    Send({.name = "not_loaded", .context = AdContexts::Error(error)});
    SendWaterfall("not_loaded", error.waterfall);
}

void BannerAd::HandleClicked(const AdInfo& ad)
{
    Send({.name = "clicked", .context = AdContexts::Ad(Placement, ad)}, ad);
}

// Both events are sent when revenue is reported, not when ShowBanner is called, so one visible
// banner can produce several pairs.
void BannerAd::HandleRevenuePaid(const AdInfo& ad)
{
    Send({.name = "shown", .placement = Placement}, ad);
    Send({.name = "paid", .context = AdContexts::Ad(Placement, ad), .placement = Placement, .batchMode = false}, ad);
    Services().revenue.Report(ad);
}

}
