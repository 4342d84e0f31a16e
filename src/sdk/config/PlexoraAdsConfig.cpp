#include "sdk/config/PlexoraAdsConfig.h"

#include "framework/StringExtensions.h"

namespace Plexora {

using Orvo::ContainsIgnoringCase;
using Orvo::EqualsIgnoringCase;

namespace {

template <class Tier>
const Tier* FindTier(const std::vector<Tier>& tiers, std::string_view text)
{
    const auto tier = std::ranges::find_if(tiers, [text](const Tier& candidate) { return candidate.Matches(text); });
    return text.empty() || tier == tiers.end() ? nullptr : &*tier;
}

}

void AdsTimeSettings::Describe(Fields& fields)
{
    fields.Optional("id", id);
    fields.Optional("after_first_start", afterFirstStart);
    fields.Optional("after_start", afterStart);
    fields.Optional("after_rewarded", afterRewarded);
    fields.Optional("between_interstitial", betweenInterstitial);
}

void CountryTier::Describe(Fields& fields)
{
    AdsTimeSettings::Describe(fields);
    fields.Optional("countries", countries);
}

bool CountryTier::Matches(std::string_view country) const
{
    return std::ranges::any_of(
        countries, [country](const std::string& name) { return EqualsIgnoringCase(name, country); });
}

void CampaignTier::Describe(Fields& fields)
{
    AdsTimeSettings::Describe(fields);
    fields.Optional("campaigns", campaigns);
    fields.Optional("disable_interstitial", disableInterstitial);
    fields.Optional("disable_banner", disableBanner);
}

bool CampaignTier::Matches(std::string_view campaign) const
{
    return std::ranges::any_of(
        campaigns, [campaign](const std::string& keyword) { return ContainsIgnoringCase(campaign, keyword); });
}

void AdsAdditionalSettings::Describe(Fields& fields)
{
    fields.Optional("countries", countries);
    fields.Optional("campaigns", campaigns);
}

void PlexoraAdsConfig::Describe(Fields& fields)
{
    fields.Optional("after_start", afterStart);
    fields.Optional("between_interstitial", betweenInterstitial);
    fields.Optional("between_interstitial_array", betweenInterstitialArray);
    fields.Optional("after_rewarded", afterRewarded);
    fields.Optional("after_first_start", afterFirstStart);
    fields.Optional("additional_time_settings", additionalTimeSettings);
    fields.Optional("disable_interstitial", disableInterstitial);
    fields.Optional("disable_banner", disableBanner);
}

void PlexoraAdsConfig::UpdateCountryTimeSettings(std::string_view country)
{
    if (const CountryTier* tier = FindTier(additionalTimeSettings.countries, country)) {
        Apply(*tier);
    }
}

void PlexoraAdsConfig::UpdateCampaignTimeSettings(std::string_view campaign)
{
    if (const CampaignTier* tier = FindTier(additionalTimeSettings.campaigns, campaign)) {
        Apply(*tier);
        disableInterstitial = tier->disableInterstitial;
        disableBanner = tier->disableBanner;
    }
}

void PlexoraAdsConfig::Apply(const AdsTimeSettings& tier)
{
    afterFirstStart = tier.afterFirstStart.value_or(afterFirstStart);
    afterStart = tier.afterStart.value_or(afterStart);
    afterRewarded = tier.afterRewarded.value_or(afterRewarded);
    betweenInterstitial = tier.betweenInterstitial.value_or(betweenInterstitial);
    statusOfAdsTimeConfig = tier.id;
}

void PlexoraAdsInternals::Describe(Fields& fields)
{
    fields.Optional("banner_id", bannerId);
    fields.Optional("interstitial_id", interstitialId);
    fields.Optional("rewarded_id", rewardedId);
    fields.Optional("banner_enabled", bannerEnabled);
    fields.Optional("bidding_app_id", biddingAppId);
    fields.Optional("bidding_banner_id", biddingBannerId);
    fields.Optional("bidding_tablet_banner_id", biddingTabletBannerId);
    fields.Optional("bidding_interstitial_id", biddingInterstitialId);
    fields.Optional("bidding_rewarded_id", biddingRewardedId);
}

void PlexoraAdsPlacments::Describe(Fields& fields)
{
    fields.Optional("placement", placement);
    fields.Optional("status", status);
}

}
