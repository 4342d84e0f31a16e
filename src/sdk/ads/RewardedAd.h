#pragma once

#include "sdk/ads/FullScreenAd.h"

namespace Plexora {

class InterstitialTiming;

/// The video that a player chooses to watch. No pause applies to it, and owning no-ads doesn't take it away.
class RewardedAd final : public FullScreenAd {
public:
    RewardedAd(const AdServices& services, InterstitialTiming& timing);

    void Init();
    [[nodiscard]] bool IsAvailable(std::string_view placement) const;
    /// `onResult` hears whether the reward was earned; it gets false at once when no video can be shown.
    void Show(std::string_view placement, std::function<void(bool)> onResult);
    void ReportButtonActive(std::string_view placement) const;

private:
    [[nodiscard]] bool MayFetch() const override { return !_isShowing; }
    [[nodiscard]] std::string LoadFailureContext(const AdError& error) const override;
    void HandleRewardReceived(const AdInfo& ad);
    void OnHidden() override;
    void OnDisplayFailed() override;
    void Finish(bool isRewarded);

    InterstitialTiming& _timing;
    std::function<void(bool)> _onResult;
    bool _isShowing = false;
    bool _isRewarded = false;
};

}
