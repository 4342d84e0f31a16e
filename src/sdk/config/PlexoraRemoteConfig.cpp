#include "sdk/config/PlexoraRemoteConfig.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Url.h"
#include "framework/NumberText.h"

namespace Plexora {

namespace {

constexpr std::string_view PackagedFile = "sdk/GameConfig.json";
constexpr std::string_view CachePrefix = "GameConfig_";
constexpr int MinRequestId = 100'000'000;
constexpr int MaxRequestId = 899'999'999;
// Ten times what the game ships with. A configuration holds many times its text in memory once read.
constexpr std::size_t MaxConfigBytes = 1024 * 1024;

/// False, with the reason logged, for a configuration too large to be read.
bool IsWithinBounds(std::string_view what, std::size_t bytes)
{
    if (bytes <= MaxConfigBytes) {
        return true;
    }
    Log::Error("[REMOTECONFIG] {} is {} bytes, more than the {} that a configuration may take; it is left unread.",
        what, bytes, MaxConfigBytes);
    return false;
}

const std::string& ApplicationVersion()
{
    return Application::Current().Options().version;
}

std::optional<Json> ParseObject(std::string_view text)
{
    std::optional<Json> json = Json::Parse(text);
    return json && json->IsObject() ? json : std::nullopt;
}

/// Leaves the body empty when the request fails.
Routine GetRemoteConfig(const HttpRequest& request, std::string_view ordinal, std::string& body)
{
    const HttpTransfer transfer(request);
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        Log::Error("[REMOTECONFIG] {} remote config error: Error while fetching remote config from {}: {}", ordinal,
            request.url, response.error);
    }
    body = response.body;
}

}

PlexoraRemoteConfig::PlexoraRemoteConfig(
    const PlexoraSettings& settings, const PlexoraInfo& info, Json packagedOverrides)
    : _settings(settings)
    , _info(info)
    , _packagedOverrides(std::move(packagedOverrides))
{
}

Routine PlexoraRemoteConfig::RemoteConfigRoutine()
{
    LoadLocalGameConfig();
    if (!_settings.configHost.empty()) {
        co_await Fetch();
    }
}

void PlexoraRemoteConfig::RemoveUnusedFiles() const
{
    try {
        for (const auto& file : std::filesystem::directory_iterator(Application::Current().Options().dataFolder)) {
            const std::string name = file.path().filename().string();
            if (name.starts_with(CachePrefix) && !name.ends_with("_" + ApplicationVersion())) {
                std::filesystem::remove(file);
            }
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Info("[Plexora] GameConfig problem: {}", error.what());
    }
}

bool PlexoraRemoteConfig::DontShowAdsByPlacement(std::string_view placement) const
{
    const auto entry = std::ranges::find(_config.adsPlacements, placement, &PlexoraAdsPlacments::placement);
    return entry != _config.adsPlacements.end() && entry->status != "on";
}

bool PlexoraRemoteConfig::IsBannerEnabled() const
{
    return Internals().useBannerVersionSettings ? AdsInternals().bannerEnabled : Internals().bannerEnabled;
}

std::string PlexoraRemoteConfig::LevelEndToken(int level) const
{
    const auto token = _levelEndTokens.find(level);
    return token != _levelEndTokens.end() ? token->second : std::string();
}

void PlexoraRemoteConfig::LoadLocalGameConfig()
{
    const std::optional<Json> cached = ReadCache();
    Apply(cached ? *cached : ReadPackaged());
    _response = {.debug = _config.debug,
        .mediationDebugger = _config.mediationDebugger,
        .gdpr = Orvo::TryParse::Bool(_config.gdpr).value_or(false)};
}

std::optional<Json> PlexoraRemoteConfig::ReadCache() const
{
    const std::optional<std::string> text = DataFolder::Read(CacheName());
    if (!text) {
        Log::Info("Local GameConfig for version {} not found", ApplicationVersion());
        return std::nullopt;
    }
    if (!IsWithinBounds(CacheName(), text->size())) {
        return std::nullopt;
    }
    std::optional<Json> cached = ParseObject(*text);
    if (!cached) {
        Log::Error("LoadLocalGameConfig exception: {} is not a JSON object", CacheName());
    }
    return cached;
}

Json PlexoraRemoteConfig::ReadPackaged() const
{
    Json packaged = Json::MakeObject();
    try {
        if (Content::Find(PackagedFile)) {
            packaged = Content::ReadJson(PackagedFile);
        } else {
            Log::Info("Embedded GameConfig for version {} not found", ApplicationVersion());
        }
    } catch (const ContentError& error) {
        Log::Error("LoadLocalGameConfig Resources exception: {}", error.what());
    }
    if (_packagedOverrides.IsObject()
        && IsWithinBounds("The configuration laid over the packaged one", _packagedOverrides.ToString().size())) {
        packaged.Merge(_packagedOverrides);
    }
    return packaged;
}

std::string PlexoraRemoteConfig::CacheName() const
{
    return fmt::format("{}{}_{}", CachePrefix, _info.gameId, ApplicationVersion());
}

void PlexoraRemoteConfig::EmbedConfig(const std::string& text) const
{
    try {
        DataFolder::Write(CacheName(), text);
    } catch (const std::exception& error) {
        Log::Error("Save exception: {}", error.what());
    }
}

Routine PlexoraRemoteConfig::Fetch()
{
    std::string text;
    const HttpRequest first = _settings.EndpointRequest(RemoteConfigPath());
    co_await GetRemoteConfig(first, "1st", text);
    RemoteConfigResponse response;
    if (!IsWithinBounds(first.url, text.size()) || !FromJsonText(text, response) || response.url.empty()) {
        Log::Error("Problem with getting 1st remote config.");
        co_return;
    }

    const HttpRequest second = _settings.PublicRequest(response.url);
    co_await GetRemoteConfig(second, "2nd", text);
    const std::optional<Json> full = IsWithinBounds(response.url, text.size()) ? ParseObject(text) : std::nullopt;
    if (!full) {
        Log::Error("Problem with getting 2nd remote config from URL: {}", response.url);
        co_return;
    }

    ApplyFetched(*full, std::move(response));
    EmbedConfig(text);
}

std::string PlexoraRemoteConfig::RemoteConfigPath() const
{
    using Url::Escape;
    return fmt::format("configs/version/{}/{}?request_id={}&device_idfa={}&device_id={}&bundle_id={}&sdk_version={}"
                       "&init_app_ver={}&init_ts={}&install_store={}",
        Escape(_info.gameId), Escape(ApplicationVersion()), Random::Cosmetic().Range(MinRequestId, MaxRequestId + 1),
        Escape(_info.deviceIDFA), Escape(_info.deviceId), Escape(_info.bundleId), PlexoraVersion,
        Escape(_info.firstGameInstallAppVersion), _info.firstGameInstallTime, Escape(_info.installStore));
}

void PlexoraRemoteConfig::ApplyFetched(const Json& json, RemoteConfigResponse response)
{
    Apply(json);
    _response = std::move(response);
    _version = _config.version;
    _config.adConfig.UpdateCountryTimeSettings(_response.country);
    ParseLevelEndTokens();
}

void PlexoraRemoteConfig::Apply(const Json& json)
{
    _config = {};
    FromJson(json, _config);
    if (_gameConfig && _config.gameConfig.IsObject()) {
        FromJson(_config.gameConfig, *_gameConfig);
    }
}

void PlexoraRemoteConfig::ParseLevelEndTokens()
{
    for (const std::string& entry : GameSettings().levelEndTokens) {
        if (std::ranges::count(entry, ':') != 1) {
            continue;
        }
        const std::size_t colon = entry.find(':');
        if (const std::optional<int> level = Orvo::TryParse::Int(entry.substr(0, colon))) {
            _levelEndTokens.try_emplace(*level, entry.substr(colon + 1));
        }
    }
}

}
