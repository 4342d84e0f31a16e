/*
 * Declares the single object that holds the SDK's setup, settings, info and working parts by
 * value, so that they live and die together. Callers reach it through Instance() and get
 * references into it from the accessors. Settings, info, remote configuration and cross promotion
 * are handed out read-only, the other parts can be changed by the caller. Start-up begins at Init,
 * and its steps are private, so their order is decided here alone.
 */
#pragma once

#include "sdk/PlexoraSetup.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/ads/PlexoraAds.h"
#include "sdk/attribution/PlexoraAttribution.h"
#include "sdk/config/PlexoraRemoteConfig.h"
#include "sdk/consent/PlexoraLocalization.h"
#include "sdk/events/PlexoraDebug.h"
#include "sdk/events/PlexoraOfflineManager.h"
#include "sdk/events/PlexoraPing.h"
#include "sdk/promo/PlexoraCrossPromo.h"

namespace Plexora {

/// Owns the parts of the SDK and starts them in order. Games don't include this: they use Plexora.h.
class PlexoraManager final : public Object {
public:
    [[nodiscard]] static PlexoraManager& Instance() { return PerRun<PlexoraManager>::Get(); }

    PlexoraManager();

    Event<> LinkUnavailable;

    void Init(std::string gameId, Ref<IRemoteGameConfig> gameConfig);

    void LevelStart(int level, std::string context);
    void LevelComplete(int level, std::string context);
    void LevelFail(int level, std::string context);
    void LogGameLoadTime();
    void SetNoAds(bool noAds);

    [[nodiscard]] const PlexoraSettings& Settings() const { return _settings; }
    [[nodiscard]] const PlexoraInfo& Info() const { return _info; }
    [[nodiscard]] const PlexoraRemoteConfig& RemoteConfig() const { return _remoteConfig; }
    [[nodiscard]] const PlexoraCrossPromo& CrossPromo() const { return _crossPromo; }
    // Dereferences the setup's service without a check, so `_setup.native` must be filled before
    // the first call. The same holds for Mediation().
    [[nodiscard]] IPlexoraNative& Native() const { return *_setup.native; }
    [[nodiscard]] IAdMediation& Mediation() const { return *_setup.mediation; }
    [[nodiscard]] PlexoraLocalization& Localization() { return _localization; }
    [[nodiscard]] PlexoraPlatformManager& Events() { return _events; }
    [[nodiscard]] PlexoraDebug& Debug() { return _debug; }
    [[nodiscard]] PlexoraAds& Ads() { return _ads; }
    [[nodiscard]] PlexoraAttribution& Attribution() { return _attribution; }

private:
    void Identify();
    Routine InitRoutine();
    void AdoptRemoteConfig();
    void StartServices();
    void SendStartEvents();
    void OpenSession();
    void ReportLevelEnd(int level);

    void HandleFocusChanged(bool hasFocus);
    void HandlePauseChanged(bool isPaused);

    // Members are built in this order and destroyed in reverse. A part that keeps a reference to
    // another, as AdRevenue does with a PlexoraRemoteConfig, has to stay below it, or it would
    // outlive what it refers to.
    PlexoraSetup _setup;
    PlexoraSettings _settings;
    PlexoraInfo _info;
    PlexoraRemoteConfig _remoteConfig;
    PlexoraLocalization _localization;
    PlexoraPlatformManager _events;
    PlexoraPing _ping;
    PlexoraOfflineManager _offline;
    PlexoraDebug _debug;
    PlexoraAttribution _attribution;
    PlexoraCrossPromo _crossPromo;
    AdRevenue _revenue;
    PlexoraAds _ads;

    bool _initStarted = false;
    bool _isLoadTimeAlreadySent = false;
    double _initStartTime = 0.0;
    /// Unix seconds at which the player last left the game.
    std::optional<std::int64_t> _timePause;
};

}
