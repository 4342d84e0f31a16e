#pragma once

#include "sdk/ads/FullScreenAd.h"

namespace Plexora {

class InterstitialTiming;

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(const AdServices& services, InterstitialTiming& timing);

    void Init();
    [[nodiscard]] bool IsAvailable(std::string_view placement) const;
    /// `onClose` runs when the ad has gone, or at once when none is shown.
    bool Show(std::string_view placement, std::function<void()> onClose);

private:
    [[nodiscard]] bool ShouldShow(const std::string& placement) const;
    void HandleDisplayed(const AdInfo& ad);
    void OnHidden() override;
    void OnDisplayFailed() override;
    void CallBack();

    InterstitialTiming& _timing;
    std::function<void()> _onClose;
};

}
