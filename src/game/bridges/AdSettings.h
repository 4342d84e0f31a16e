#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

/// When the gameplay session tries an interstitial.
enum class InterstitialLogic { afterBreakObject, afterTimePassed };

/// The remote keys that govern ads and the offers to skip time.
class AdSettings : RemoteSettingsView {
public:
    // The seconds that one video, or one ticket, skips.
    [[nodiscard]] float CraftSkipTimeForAd() const { return Config().craftSkipTimeForAd; }
    [[nodiscard]] float GatheringToolUpgradeSkipTimeForAd() const { return Config().gatheringToolUpgradeSkipTimeForAd; }
    [[nodiscard]] float ObjectUpgradingSkipTimeForAd() const { return Config().objectUpgradingSkipTimeForAd; }
    [[nodiscard]] float CraftSkipTimeForTicket() const { return Config().craftSkipTimeForTicket; }
    [[nodiscard]] float GatheringToolUpgradeSkipTimeForTicket() const
    {
        return Config().gatheringToolUpgradeSkipTimeForTicket;
    }
    [[nodiscard]] float ObjectUpgradingSkipTimeForTicket() const { return Config().objectUpgradingSkipTimeForTicket; }
    [[nodiscard]] float MinTimeLeftToShowSkipButtons() const { return Config().minTimeLeftToShowSkipButtons; }
    /// 0 shows both buttons. Otherwise the video is offered only to a player without a ticket.
    [[nodiscard]] int SkipTimeButtonsVariant() const { return Config().skipTimeButtonsVariant; }

    /// The seconds of the countdown.
    [[nodiscard]] float InterstitialsDelay() const { return Config().interstitialsDelay; }
    [[nodiscard]] InterstitialLogic GetInterstitialLogic() const
    {
        return static_cast<InterstitialLogic>(Config().interstitialLogic);
    }
    [[nodiscard]] bool EnableBannerAutoRefreshOptimization() const
    {
        return Config().enableBannerAutoRefreshOptimization == 1;
    }
    [[nodiscard]] int NoAdsTicketsReward() const { return Config().noAdsTicketsReward; }

    // A scene is an index in the story's sequence, and its task an index in that scene's list.
    [[nodiscard]] int SceneToStartShowInterstitials() const { return Config().sceneToStartShowInterstitials; }
    [[nodiscard]] int TaskToStartShowInterstitials() const { return Config().taskToStartShowInterstitials; }
    [[nodiscard]] int SceneToStartShowBanner() const { return Config().sceneToStartShowBanner; }
    [[nodiscard]] int TaskToStartShowBanner() const { return Config().taskToStartShowBanner; }

    // Absolute task numbers.
    [[nodiscard]] int TaskToShowRateUs() const { return Config().taskToShowRateUs; }
    [[nodiscard]] int TaskToShowNoAds() const { return Config().taskToShowNoAds; }
};

}
