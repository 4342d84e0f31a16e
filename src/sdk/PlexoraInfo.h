#pragma once

#include <string>
#include <string_view>

namespace Plexora {

inline constexpr std::string_view PlexoraVersion = "14072025";

/// Where this installation came from.
struct InstallAttribution {
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
};

/// What the SDK knows about this run. Start-up fills it step by step, and most of it travels in every event.
struct PlexoraInfo {
    /// Start-up is complete. Until then events are dropped.
    bool initialized = false;
    bool noAds = false;

    std::string gameId;
    /// The application's version, unless the remote configuration names another.
    std::string gameVersion;
    std::string liveVersion;
    std::string bundleId;
    std::string sessionId;

    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceModel;
    std::string deviceOS;
    std::string country;
    std::string countryCode;

    std::string installStore;
    std::string firstGameInstallAppVersion;
    int firstGameInstallTime = 0;
    /// This start included.
    int gameStartCount = 0;
    InstallAttribution attribution;
};

}
