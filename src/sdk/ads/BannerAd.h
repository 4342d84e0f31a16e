#pragma once

#include "sdk/ads/AdUnit.h"

namespace Plexora {

/// The one banner at the bottom of the screen.
class BannerAd final : public AdUnit {
public:
    explicit BannerAd(const AdServices& services);

    /// Creates the banner a few seconds later. Only the first call does anything.
    void InitializeBanner();
    /// A banner that doesn't exist yet is shown as soon as it does.
    void ShowBanner();
    void HideBanner();
    void SetAutoRefresh(bool isOn);

private:
    void SetUp();
    [[nodiscard]] BidRequest MakeBidRequest() const;
    void CreateBannerAd();

    void HandleLoadFailed(const AdError& error);
    void HandleClicked(const AdInfo& ad);
    void HandleRevenuePaid(const AdInfo& ad);

    bool _isStarted = false;
    bool _isCreated = false;
    bool _isShowing = false;
    bool _showWhenReady = false;
};

}
