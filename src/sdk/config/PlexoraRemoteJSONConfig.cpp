#include "sdk/config/PlexoraRemoteJSONConfig.h"

namespace Plexora {

void PlexoraGameSettings::Describe(Fields& fields)
{
    fields.Optional("facebook_id", facebookId);
    fields.Optional("attribution_app_token", attributionAppToken);
    fields.Optional("level_end_tokens", levelEndTokens);
    fields.Optional("native_level_end", nativeLevelEnd);
    fields.Optional("live_version", liveVersion);
    fields.Optional("nimbrel_schema", nimbrelSchema);
    fields.Optional("nimbrel_host", nimbrelHost);
    fields.Optional("nimbrel_port", nimbrelPort);
    fields.Optional("nimbrel_key", nimbrelKey);
}

void PlexoraGameInternals::Describe(Fields& fields)
{
    fields.Optional("gdpr_enabled", gdprEnabled);
    fields.Optional("offline_time_enabled", offlineTimeEnabled);
    fields.Optional("banner_enabled", bannerEnabled);
    fields.Optional("interstitial_enabled", interstitialEnabled);
    fields.Optional("rewarded_enabled", rewardedEnabled);
    fields.Optional("native_ad_events_enabled", nativeAdEventsEnabled);
    fields.Optional("use_banner_version_settings", useBannerVersionSettings);
    fields.Optional("events_disable_all", eventsDisableAll);
    fields.Optional("events_disable_custom", eventsDisableCustom);
}

void PlexoraRemoteJSONConfig::Describe(Fields& fields)
{
    fields.Optional("game_config", gameConfig);
    fields.Optional("game_settings", gameSettings);
    fields.Optional("internals", internals);
    fields.Optional("ad_config", adConfig);
    fields.Optional("ad_internals", adInternals);
    fields.Optional("ads_placements", adsPlacements);
    fields.Optional("cross_promo", crossPromo);
    fields.Optional("localization", localization);
    fields.Optional("version", version);
    fields.Optional("debug", debug);
    fields.Optional("mediation_debugger", mediationDebugger);
    fields.Optional("gdpr", gdpr);
}

void RemoteConfigResponse::Describe(Fields& fields)
{
    fields.Optional("debug", debug);
    fields.Optional("mediation_debugger", mediationDebugger);
    fields.Optional("gdpr", gdpr);
    fields.Optional("country", country);
    fields.Optional("country_code", countryCode);
    fields.Optional("url", url);
}

}
