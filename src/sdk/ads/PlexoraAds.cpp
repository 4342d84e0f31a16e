/*
 * Brings the ad side up in order: bidding, the mediation service, and then the formats, once both
 * the mediation and the SDK itself are initialized. The three formats share one set of services,
 * and the two full-screen ones also share the timing. StartFormats may run again through Rearm,
 * since each format ignores a repeated start.
 */
#include "sdk/ads/PlexoraAds.h"

#include "sdk/ads/AdContexts.h"
#include "sdk/config/PlexoraRemoteConfig.h"
#include "sdk/native/IPlexoraNative.h"

namespace Plexora {

PlexoraAds::PlexoraAds(const AdServices& services, IPlexoraNative& native)
    : _services(services)
    , _native(native)
    , _timing(services.remoteConfig)
    , _interstitial(services, _timing)
    , _rewarded(services, _timing)
    , _banner(services)
{
}

void PlexoraAds::Init(std::string sdkKey)
{
    // Started before the waiting below, so the time that initialization takes counts towards the
    // pause after the start.
    _timing.Start();
    StartRoutine(this, InitRoutine(std::move(sdkKey)));
}

void PlexoraAds::Rearm()
{
    // Before this flag is set, InitRoutine has yet to call StartFormats and will see the current
    // no-ads state itself.
    if (_isRunning) {
        StartFormats();
    }
}

Routine PlexoraAds::InitRoutine(std::string sdkKey)
{
    IAdMediation& mediation = _services.mediation;
    InitializeBidding();
    mediation.Start(sdkKey);
    // There is no time limit: no format starts until the service reports that it is initialized.
    while (!mediation.IsInitialized()) {
        co_await NextFrame();
    }
    _native.CrashReportCustomKey("mediation_init", "");
    // The events below are plain ones, which would be dropped during start-up.
    while (!_services.info.initialized) {
        co_await NextFrame();
    }

    if (_services.remoteConfig.MediationDebugger()) {
        mediation.ShowDebugger();
    }
    _services.events.SendEvent({.name = "networks_info", .context = AdContexts::Networks(mediation.Networks())});
    _isRunning = true;
    StartFormats();
    if (!_services.remoteConfig.IsBannerEnabled()) {
        _services.events.SendEvent({.name = "banner_disabled", .context = "Banner disabled in remote config."});
    }
}

void PlexoraAds::InitializeBidding()
{
    const std::string& appId = _services.remoteConfig.AdsInternals().biddingAppId;
    if (!appId.empty()) {
        _services.bidding.Start(appId);
        // This runs within the SDK's start-up, when a plain event would be dropped.
        _services.events.SendEventAfterInit("bidding_init");
    }
}

void PlexoraAds::StartFormats()
{
    const PlexoraRemoteConfig& config = _services.remoteConfig;
    if (config.Internals().interstitialEnabled && !_services.info.noAds) {
        _interstitial.Init();
    }
    // Rewarded videos don't look at no-ads, unlike the other two formats.
    if (config.Internals().rewardedEnabled) {
        _rewarded.Init();
    }
    if (config.IsBannerEnabled() && !_services.info.noAds) {
        _banner.InitializeBanner();
    }
}

}
