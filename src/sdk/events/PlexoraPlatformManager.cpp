/*
 * Turns each event into a full record and passes it to the native half. All sending ends in
 * SendEvent, which holds the common checks; SendCustomEvent puts one more switch before it, and
 * SendEventAfterInit waits for start-up first. Device, install and attribution data are read from
 * the shared info at the moment of sending.
 */
#include "sdk/events/PlexoraPlatformManager.h"

#include "sdk/PlexoraSavedSettings.h"
#include "sdk/config/PlexoraRemoteConfig.h"
#include "sdk/events/CodePoints.h"
#include "sdk/native/IPlexoraNative.h"

namespace Plexora {

namespace {

constexpr std::size_t MaxContextLength = 10'000;
/// What an ad network reports when it doesn't know the revenue.
constexpr double UnknownRevenue = -1.0;

std::string TruncateContextIfNeeded(const std::string& context)
{
    // The limit counts characters, while the sizes compared below are bytes. First returns a
    // leading part, so equal sizes mean that nothing was cut. A text of 12,000 characters keeps
    // 10,000, and the note comes on top of them.
    const std::string_view kept = CodePoints::First(context, MaxContextLength);
    if (kept.size() == context.size()) {
        return context;
    }
    return fmt::format("{} [Max context length {} chars reached]", kept, MaxContextLength);
}

}

PlexoraPlatformManager::PlexoraPlatformManager(
    IPlexoraNative& native, const PlexoraInfo& info, const PlexoraRemoteConfig& remoteConfig)
    : _native(native)
    , _info(info)
    , _remoteConfig(remoteConfig)
{
}

void PlexoraPlatformManager::SendEvent(const PlexoraEvent& event)
{
    if (_info.initialized && !event.name.empty() && !_remoteConfig.Internals().eventsDisableAll) {
        _native.SendEvent(event.name, PlexoraSendEventJson(event), event.fps);
    }
}

void PlexoraPlatformManager::SendCustomEvent(const PlexoraEvent& event)
{
    if (!_remoteConfig.Internals().eventsDisableCustom) {
        SendEvent(event);
    }
}

void PlexoraPlatformManager::SendEventAfterInit(std::string name, std::string context)
{
    StartRoutine(this, SendWhenInitialized(std::move(name), std::move(context)));
}

// The texts are taken by value because the routine may wait many frames and outlive the call that
// started it.
Routine PlexoraPlatformManager::SendWhenInitialized(std::string name, std::string context)
{
    while (!_info.initialized) {
        co_await NextFrame();
    }
    // The remote switch is checked now, not when the event was handed in.
    SendEvent({.name = name, .context = context});
}

Json PlexoraPlatformManager::PlexoraSendEventJson(const PlexoraEvent& event) const
{
    Json json;
    // A given 0 is kept, as value_or only stands in for a missing value; "ping" and "offline_time"
    // rely on this to send level 0.
    json.Set("level", event.level.value_or(PlexoraSavedSettings::Level()));
    json.Set("stage", event.stage.value_or(PlexoraSavedSettings::Stage()));
    json.Set("context", TruncateContextIfNeeded(event.context));
    json.Set("app_ver", _info.gameVersion);
    json.Set("device", _info.deviceModel);
    json.Set("device_id", _info.deviceId);
    json.Set("device_idfa", _info.deviceIDFA);
    json.Set("device_os", _info.deviceOS);
    json.Set("source", _info.attribution.source);
    json.Set("campaign", _info.attribution.campaign);
    json.Set("creative", _info.attribution.creative);
    json.Set("tracker", _info.attribution.tracker);
    json.Set("external_device_id", _info.attribution.externalDeviceId);
    json.Set("source_app_id", _info.attribution.sourceAppId);
    json.Set("placement", event.placement);
    json.Set("ad_network", event.adNetwork);
    json.Set("network_placement_id", event.networkPlacementID);
    json.Set("init_app_ver", _info.firstGameInstallAppVersion);
    json.Set("init_ts", _info.firstGameInstallTime);
    json.Set("bundle_id", _info.bundleId);
    json.Set("sdk_version", PlexoraVersion);
    json.Set("play_time", PlexoraSavedSettings::PlayTime());
    // An unknown revenue of -1 is sent as 0, so it can't lower a total.
    json.Set("revenue", event.revenue > UnknownRevenue ? event.revenue : 0.0);
    json.Set("install_store", _info.installStore);
    json.Set("batch_mode", event.batchMode);
    return json;
}

}
