#pragma once

#include "sdk/IRemoteGameConfig.h"
#include "sdk/PlexoraInfo.h"
#include "sdk/PlexoraSettings.h"
#include "sdk/config/PlexoraRemoteJSONConfig.h"

namespace Plexora {

/// The configuration in force: the fetched one, else the one that an earlier run cached, else the packaged one.
class PlexoraRemoteConfig {
public:
    PlexoraRemoteConfig(const PlexoraSettings& settings, const PlexoraInfo& info, Json packagedOverrides);

    /// The game's record, which every configuration that is applied fills in place.
    void SetGameConfig(Ref<IRemoteGameConfig> gameConfig) { _gameConfig = std::move(gameConfig); }
    /// Applies the local configuration at once, and then the endpoint's if it has one. It ends whatever the server
    /// does.
    Routine RemoteConfigRoutine();
    /// Deletes the caches of other versions of the application.
    void RemoveUnusedFiles() const;
    void UpdateCampaignTimeSettings(std::string_view campaign)
    {
        _config.adConfig.UpdateCampaignTimeSettings(campaign);
    }

    [[nodiscard]] const PlexoraGameSettings& GameSettings() const { return _config.gameSettings; }
    [[nodiscard]] const PlexoraGameInternals& Internals() const { return _config.internals; }
    [[nodiscard]] const PlexoraAdsConfig& AdsConfig() const { return _config.adConfig; }
    [[nodiscard]] const PlexoraAdsInternals& AdsInternals() const { return _config.adInternals; }
    [[nodiscard]] const PlexoraCrossPromoData& CrossPromoData() const { return _config.crossPromo; }
    [[nodiscard]] const std::vector<LocalizationData>& Localization() const { return _config.localization; }
    /// A placement that is not listed is on.
    [[nodiscard]] bool DontShowAdsByPlacement(std::string_view placement) const;
    [[nodiscard]] bool IsBannerEnabled() const;

    [[nodiscard]] bool Debug() const { return _response.debug; }
    [[nodiscard]] bool MediationDebugger() const { return _response.mediationDebugger; }
    [[nodiscard]] bool IsGdprEnabled() const { return Internals().gdprEnabled; }
    [[nodiscard]] bool IsGdprForEurope() const { return _response.gdpr; }
    [[nodiscard]] bool IsNotUserConsentSet() const { return IsGdprEnabled() && IsGdprForEurope(); }

    // These are empty unless this run's fetch succeeded.
    [[nodiscard]] const std::string& Version() const { return _version; }
    [[nodiscard]] const std::string& Country() const { return _response.country; }
    [[nodiscard]] const std::string& CountryCode() const { return _response.countryCode; }
    [[nodiscard]] std::string LevelEndToken(int level) const;

private:
    void LoadLocalGameConfig();
    [[nodiscard]] std::optional<Json> ReadCache() const;
    [[nodiscard]] Json ReadPackaged() const;
    [[nodiscard]] std::string CacheName() const;
    void EmbedConfig(const std::string& text) const;

    Routine Fetch();
    [[nodiscard]] std::string RemoteConfigPath() const;
    void ApplyFetched(const Json& json, RemoteConfigResponse response);
    void Apply(const Json& json);
    void ParseLevelEndTokens();

    const PlexoraSettings& _settings;
    const PlexoraInfo& _info;
    Json _packagedOverrides;
    Ref<IRemoteGameConfig> _gameConfig;
    PlexoraRemoteJSONConfig _config;
    RemoteConfigResponse _response;
    std::string _version;
    std::map<int, std::string> _levelEndTokens;
};

}
