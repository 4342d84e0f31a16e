/*
 * Decides whether an interstitial may be shown now, and passes the game's callback through the
 * show. ShouldShow holds the rules and IsReady tells whether an ad is there; Show needs both. The
 * shared InterstitialTiming is told when an ad starts, is displayed and is hidden, which moves the
 * pause before the next one.
 */
#include "sdk/ads/InterstitialAd.h"

#include "sdk/ads/InterstitialTiming.h"
#include "sdk/config/PlexoraRemoteConfig.h"

namespace Plexora {

namespace {

std::string PlacementName(std::string_view placement)
{
    return std::string(placement.empty() ? "int_placement_empty" : placement);
}

}

InterstitialAd::InterstitialAd(const AdServices& services, InterstitialTiming& timing)
    : FullScreenAd(services, AdFormat::Interstitial)
    , _timing(timing)
{
    Callbacks().Displayed.Subscribe(this, &InterstitialAd::HandleDisplayed);
}

void InterstitialAd::Init()
{
    StartLoading(Services().remoteConfig.AdsInternals().biddingInterstitialId);
}

bool InterstitialAd::IsAvailable(std::string_view placement) const
{
    return ShouldShow(PlacementName(placement)) && IsReady();
}

bool InterstitialAd::Show(std::string_view placement, std::function<void()> onClose)
{
    const std::string name = PlacementName(placement);
    // IsAvailable puts the name through PlacementName again, which leaves a name that isn't empty
    // unchanged.
    if (IsAvailable(name)) {
        _onClose = std::move(onClose);
        _timing.InterstitialStarted();
        BeginShow(name);
        return true;
    }

    // Reported only when every rule allows an ad and none is ready. An ad held back by a pause, by
    // no-ads or by a load under way is not a "nofill".
    if (ShouldShow(name)) {
        SendForPlacement("nofill", name);
    }
    if (onClose) {
        onClose();
    }
    return false;
}

bool InterstitialAd::ShouldShow(const std::string& placement) const
{
    const bool isSwitchedOff = Services().info.noAds || Services().remoteConfig.AdsConfig().disableInterstitial;
    return Services().mediation.IsInitialized() && !isSwitchedOff && !IsFetching() && IsPlacementOn(placement)
        && _timing.CheckingInterstitalTimeIntervals();
}

void InterstitialAd::HandleDisplayed(const AdInfo& ad)
{
    _timing.InterstitialSeen();
    SendShown(ad);
}

void InterstitialAd::OnHidden()
{
    CallBack();
    _timing.InterstitialSeen();
}

void InterstitialAd::OnDisplayFailed()
{
    // InterstitialStarted has already counted this ad and restarted the pause, and a failed
    // display takes neither back.
    CallBack();
}

void InterstitialAd::CallBack()
{
    // Whatever the game's callback throws, the next ad must still be loaded.
    if (const auto onClose = std::exchange(_onClose, {})) {
        Guarded(onClose);
    }
}

}
