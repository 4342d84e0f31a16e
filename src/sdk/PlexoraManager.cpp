/*
 * Owns the parts of the SDK and brings them up in order. Init records the start and launches a
 * routine that waits for consent, advertising info and the remote configuration, then starts the
 * services and sends the first events. The parts share one info record, which is filled along the
 * way and whose initialized flag lets events out. Afterwards the manager reports levels, switches
 * ads off and on, and opens a new session when the player returns after a long absence.
 */
#include "sdk/PlexoraManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ServiceSettings.h"
#include "sdk/PlexoraSavedSettings.h"
#include "sdk/native/DesktopNative.h"
#include "sdk/placeholder/PlaceholderAdMediation.h"

namespace Plexora {

namespace {

// Compared with at least: 119 seconds away keep the session, 120 open a new one.
constexpr int SecondsAwayForNewSession = 120;

template <class Default, class Service>
void FillIn(Ref<Service>& service)
{
    // Only empty slots get a default, so a setup can bring its own service for any of them.
    // Afterwards none of the four is null, which the constructor relies on when it dereferences
    // them.
    if (!service) {
        service = Make<Default>();
    }
}

PlexoraSetup WithDesktopServices(PlexoraSetup setup)
{
    FillIn<DesktopNative>(setup.native);
    FillIn<PlaceholderAdMediation>(setup.mediation);
    FillIn<NoAdBidding>(setup.bidding);
    FillIn<NoAttributionService>(setup.attribution);
    return setup;
}

}

// The setup has to be initialized before the parts that take its services, so its place in the
// class matters. The overrides are copied with it, at this moment.
PlexoraManager::PlexoraManager()
    : _setup(WithDesktopServices(PlexoraSetup::Current()))
    , _settings(ServiceSettings::Read<PlexoraSettings>("publisher"))
    , _remoteConfig(_settings, _info, _setup.configOverrides)
    , _events(Native(), _info, _remoteConfig)
    , _ping(_events)
    , _offline(_settings, _events)
    , _debug(_events)
    , _attribution(*_setup.attribution, _info, _remoteConfig, _events)
    , _crossPromo(_settings)
    , _revenue(Native(), *_setup.attribution, _remoteConfig)
    , _ads({Mediation(), *_setup.bidding, _events, _revenue, _remoteConfig, _info}, Native())
{
}

void PlexoraManager::Init(std::string gameId, Ref<IRemoteGameConfig> gameConfig)
{
    _info.gameId = std::move(gameId);
    _remoteConfig.SetGameConfig(std::move(gameConfig));
    // Keeps a second call from subscribing twice and from starting a second routine.
    if (std::exchange(_initStarted, true)) {
        return;
    }

    _initStartTime = Time::UtcNowPrecise();
    Application::Current().FocusChanged.Subscribe(this, &PlexoraManager::HandleFocusChanged);
    Application::Current().PauseChanged.Subscribe(this, &PlexoraManager::HandlePauseChanged);
    _debug.Start();
    _revenue.LoadRevenueData();
    // Comes before the routine, which later replaces some of these values, such as the game
    // version, with those of the remote configuration.
    Identify();
    Native().NotificationsSetup();
    StartRoutine(this, InitRoutine());
}

void PlexoraManager::Identify()
{
    PlexoraSavedSettings::RecordStart(_info);
    PlexoraSavedSettings::LoadSettings(_info);
    _info.gameVersion = Application::Current().Options().version;
    _info.bundleId = _settings.bundleId;
    _info.deviceModel = Device::ModelName();
    _info.deviceOS = Device::OperatingSystem();
    _info.installStore = Native().InstallStore();
}

// The order carries the start-up: the configuration is awaited before it is adopted, and the
// services come after that because their tokens and ids are read from it.
Routine PlexoraManager::InitRoutine()
{
    co_await Native().ShowGoogleCMPPopup();
    co_await Native().DetermineAdvertisingInfo();
    _info.deviceIDFA = Native().Idfa();

    Native().CrashReportCustomKey("app_init", "");
    co_await _remoteConfig.RemoteConfigRoutine();
    AdoptRemoteConfig();
    StartServices();
    _remoteConfig.RemoveUnusedFiles();
    // Has to be set before the start events, as events are dropped until then.
    _info.initialized = true;

    SendStartEvents();
    _ping.Start();
    if (_remoteConfig.Internals().offlineTimeEnabled) {
        _offline.StartTracking();
    }
    _events.SendEventAfterInit("ads_timing_config", _remoteConfig.AdsConfig().statusOfAdsTimeConfig);
}

void PlexoraManager::AdoptRemoteConfig()
{
    _localization.Setup(_remoteConfig.Localization(), Device::LanguageCode());
    _crossPromo.Init(_remoteConfig.CrossPromoData());
    Native().CrashReportCustomKey("remote_config_init", "");

    // An empty remote version keeps the application's own. This comes before
    // InitializeFirstGameInstallVersion, so that call is handed the final version.
    if (!_remoteConfig.Version().empty()) {
        _info.gameVersion = _remoteConfig.Version();
    }
    PlexoraSavedSettings::InitializeFirstGameInstallVersion(_info);
    _info.country = _remoteConfig.Country();
    _info.countryCode = _remoteConfig.CountryCode();
    _info.liveVersion = _remoteConfig.GameSettings().liveVersion;
}

void PlexoraManager::StartServices()
{
    // First, so that the session id is in the info record before the other services start.
    OpenSession();
    // A missing token or id means that the service is not started at all. The crash report key
    // below is set in both cases.
    if (!_remoteConfig.GameSettings().attributionAppToken.empty()) {
        _attribution.Init();
    }
    Native().CrashReportCustomKey("attribution_init", "");
    if (!_remoteConfig.GameSettings().facebookId.empty()) {
        Native().InitializeFB();
    }
    _ads.Init(_settings.mediationKey);
}

void PlexoraManager::SendStartEvents()
{
    // The clock counts in seconds, so a start that took 2.5 becomes 2500ms. The time includes
    // waiting for the consent popup and the configuration.
    const auto milliseconds = static_cast<std::int64_t>((Time::UtcNowPrecise() - _initStartTime) * 1000);
    Native().CrashReportCustomKey("app_start", _info.deviceId);
    _events.SendEvent(
        {.name = "app_start", .context = fmt::format("{}; Load time: {}ms", PlexoraVersion, milliseconds)});
    Native().CrashReportCustomKey("app_store", _info.installStore);
    _events.SendEvent({.name = "app_store", .context = _info.installStore, .batchMode = false});
    _events.SendEvent({.name = "fcm_token", .context = Native().MessagingToken()});
}

void PlexoraManager::OpenSession()
{
    // The id is read after Init so that it belongs to the session just opened. Also called on
    // return after a long absence, which replaces the id for the events that follow.
    Native().Init(_settings.appToken, _info.gameId);
    _info.sessionId = Native().SessionId();
}

void PlexoraManager::LevelStart(int level, std::string context)
{
    Native().CrashReportCustomKey("level_start", fmt::to_string(level));
    _events.SendEvent({.name = "level_start", .context = std::move(context), .level = level, .stage = 0});
    PlexoraSavedSettings::SaveLevel(level);
    _ping.SetLevelStarted(true);
}

void PlexoraManager::LevelComplete(int level, std::string context)
{
    _events.SendEvent({.name = "level_complete", .context = std::move(context), .level = level, .stage = 0});
    _ping.SetLevelStarted(false);
    // Only completion is reported onwards; LevelFail stops the ping but skips this step.
    ReportLevelEnd(level);
}

void PlexoraManager::LevelFail(int level, std::string context)
{
    _events.SendEvent({.name = "level_fail", .context = std::move(context), .level = level, .stage = 0});
    _ping.SetLevelStarted(false);
}

void PlexoraManager::ReportLevelEnd(int level)
{
    // Two independent reports. The attribution service hears of levels that have a token, the
    // native layer only of the one configured level: with 10 configured, level 10 is reported and
    // 9 or 11 are not. The check for a level above 0 keeps a configured 0 from matching.
    if (const std::string token = _remoteConfig.LevelEndToken(level); !token.empty()) {
        _setup.attribution->TrackEvent(token, Json().Set("level", fmt::to_string(level)));
    }
    if (level > 0 && level == _remoteConfig.GameSettings().nativeLevelEnd) {
        Native().LevelEnd(level);
    }
}

void PlexoraManager::LogGameLoadTime()
{
    if (std::exchange(_isLoadTimeAlreadySent, true)) {
        return;
    }
    // Measured from the start of the application, not from Init, and in whole seconds. The doubled
    // braces below are escapes, so 12 seconds on the third start give {"load_time":
    // "12","session_nr": "3"}.
    const std::int64_t seconds = Time::UtcNow() - Native().ApplicationStartTimestamp();
    Native().CrashReportCustomKey("game_start", "");
    _events.SendEvent({.name = "game_start",
        .context = fmt::format(R"({{"load_time": "{}","session_nr": "{}"}})", seconds, _info.gameStartCount)});
}

// The flag is set and saved before the ads are touched. Switching ads off hides a banner that may
// be showing; switching them on again has to rearm the ads.
void PlexoraManager::SetNoAds(bool noAds)
{
    _info.noAds = noAds;
    PlexoraSavedSettings::SaveNoAds(noAds);
    if (noAds) {
        _ads.Banner().HideBanner();
    } else {
        _ads.Rearm();
    }
    _events.SendEventAfterInit(noAds ? "enable_noads" : "disable_noads");
}

void PlexoraManager::HandleFocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        // Each loss of focus overwrites the time, and so does a pause. Until there has been one,
        // the value is empty and gaining focus opens no session.
        _timePause = Time::UtcNow();
    } else if (_timePause && Time::UtcNow() - *_timePause >= SecondsAwayForNewSession) {
        OpenSession();
        _events.SendEvent({.name = "app_start"});
    }
}

void PlexoraManager::HandlePauseChanged(bool isPaused)
{
    if (isPaused) {
        _timePause = Time::UtcNow();
        // A paused app may be ended by the system without further notice, so stored values are
        // written out now. Coming back is handled by the focus change.
        KeyValueStore::Instance().Flush();
    }
}

}
