#pragma once

#include "sdk/ads/BannerAd.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/InterstitialTiming.h"
#include "sdk/ads/RewardedAd.h"

namespace Plexora {

/// Starts the mediation service, and then each ad format that is switched on.
class PlexoraAds final : public Object {
public:
    PlexoraAds(const AdServices& services, IPlexoraNative& native);

    void Init(std::string sdkKey);
    /// Starts the formats that no-ads has held back.
    void Rearm();

    [[nodiscard]] InterstitialAd& Interstitial() { return _interstitial; }
    [[nodiscard]] RewardedAd& Rewarded() { return _rewarded; }
    [[nodiscard]] BannerAd& Banner() { return _banner; }

private:
    Routine InitRoutine(std::string sdkKey);
    void InitializeBidding();
    void StartFormats();

    AdServices _services;
    IPlexoraNative& _native;
    InterstitialTiming _timing;
    InterstitialAd _interstitial;
    RewardedAd _rewarded;
    BannerAd _banner;
    bool _isRunning = false;
};

}
