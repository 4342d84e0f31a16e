#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

/// The waits that a tier replaces; one that is absent stays as it is.
struct AdsTimeSettings {
    std::string id;
    std::optional<int> afterFirstStart;
    std::optional<int> afterStart;
    std::optional<int> afterRewarded;
    std::optional<int> betweenInterstitial;

    void Describe(Fields& fields);
};

struct CountryTier : AdsTimeSettings {
    std::vector<std::string> countries;

    void Describe(Fields& fields);
    [[nodiscard]] bool Matches(std::string_view country) const;
};

struct CampaignTier : AdsTimeSettings {
    /// Keywords, any of which may occur in the campaign's name.
    std::vector<std::string> campaigns;
    bool disableInterstitial = false;
    bool disableBanner = false;

    void Describe(Fields& fields);
    [[nodiscard]] bool Matches(std::string_view campaign) const;
};

struct AdsAdditionalSettings {
    std::vector<CountryTier> countries;
    std::vector<CampaignTier> campaigns;

    void Describe(Fields& fields);
};

/// When interstitials may be shown, in seconds of game time.
struct PlexoraAdsConfig {
    int afterStart = 30;
    int betweenInterstitial = 35;
    /// The pauses after the first, second, ... interstitial of a run; `betweenInterstitial` holds past its end.
    std::vector<int> betweenInterstitialArray;
    int afterRewarded = 45;
    /// Replaces `afterStart` until the installation has seen an ad, unless it is 0.
    int afterFirstStart = 0;
    AdsAdditionalSettings additionalTimeSettings;
    bool disableInterstitial = false;
    bool disableBanner = false;
    /// The tier that was applied last.
    std::string statusOfAdsTimeConfig = "default";

    void Describe(Fields& fields);

    // Each applies the first tier that matches, whatever the letter case.
    void UpdateCountryTimeSettings(std::string_view country);
    void UpdateCampaignTimeSettings(std::string_view campaign);

private:
    void Apply(const AdsTimeSettings& tier);
};

/// The ad units. A format without one is never loaded.
struct PlexoraAdsInternals {
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    bool bannerEnabled = true;
    /// Bidding is off while this is empty.
    std::string biddingAppId;
    std::string biddingBannerId;
    std::string biddingTabletBannerId;
    std::string biddingInterstitialId;
    std::string biddingRewardedId;

    void Describe(Fields& fields);
};

struct PlexoraAdsPlacments {
    std::string placement;
    /// Anything but "on" switches the placement off.
    std::string status;

    void Describe(Fields& fields);
};

}
