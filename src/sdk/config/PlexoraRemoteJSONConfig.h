#pragma once

#include "sdk/config/PlexoraAdsConfig.h"
#include "sdk/consent/LocalizationData.h"
#include "sdk/promo/PlexoraCrossPromoData.h"

namespace Plexora {

struct PlexoraGameSettings {
    std::string facebookId;
    /// Attribution is off while this is empty.
    std::string attributionAppToken;
    /// "level:token": the attribution event that completing a level sends.
    std::vector<std::string> levelEndTokens;
    /// The one level whose end the platform's own analytics hear of.
    int nativeLevelEnd = -1;
    std::string liveVersion;
    std::string nimbrelSchema;
    std::string nimbrelHost;
    std::string nimbrelPort;
    std::string nimbrelKey;

    void Describe(Fields& fields);
};

/// Remote switches for the SDK's features.
struct PlexoraGameInternals {
    bool gdprEnabled = false;
    bool offlineTimeEnabled = false;
    bool bannerEnabled = true;
    bool interstitialEnabled = true;
    bool rewardedEnabled = true;
    bool nativeAdEventsEnabled = true;
    /// The banner follows the switch beside its ad unit, in place of the one above.
    bool useBannerVersionSettings = false;
    bool eventsDisableAll = false;
    bool eventsDisableCustom = false;

    void Describe(Fields& fields);
};

/// The full configuration, as it is fetched, cached and packaged.
struct PlexoraRemoteJSONConfig {
    /// The game's own settings, which only the game's record can read.
    Json gameConfig;
    PlexoraGameSettings gameSettings;
    PlexoraGameInternals internals;
    PlexoraAdsConfig adConfig;
    PlexoraAdsInternals adInternals;
    std::vector<PlexoraAdsPlacments> adsPlacements;
    PlexoraCrossPromoData crossPromo;
    std::vector<LocalizationData> localization;
    std::string version;
    bool debug = false;
    bool mediationDebugger = false;
    std::string gdpr;

    void Describe(Fields& fields);
};

/// The endpoint's first answer: what it knows about this device, and where the full configuration is.
struct RemoteConfigResponse {
    bool debug = false;
    bool mediationDebugger = false;
    bool gdpr = false;
    std::string country;
    std::string countryCode;
    std::string url;

    void Describe(Fields& fields);
};

}
