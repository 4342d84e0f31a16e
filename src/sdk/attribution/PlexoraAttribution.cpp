/*
 * Finds out where the installation came from, and stores and reports it. Init subscribes to the
 * service and starts a routine that waits for the SDK, starts the service and asks for the device
 * id, then for the attribution. An answer with a new network replaces the stored attribution, is
 * sent as an event and selects the ad timing for its campaign. SendConversionData is a second way
 * in, for a service that delivers a dictionary. Both ways write to the same _info.attribution.
 */
#include "sdk/attribution/PlexoraAttribution.h"

#include "sdk/PlexoraSavedSettings.h"
#include "sdk/config/PlexoraRemoteConfig.h"
#include "sdk/events/PlexoraPlatformManager.h"

namespace Plexora {

namespace {

/// The service needs a moment to match the installation with a click.
constexpr float SecondsBeforeAsking = 5.0f;

// Starts from the service's own fields; the ad group becomes the source app id. A Facebook install
// referrer, when there is one, then overrides source, campaign and creative, while tracker, device
// id and source app id stay.
InstallAttribution ToInstallAttribution(const AttributionData& data, const std::string& externalDeviceId)
{
    InstallAttribution attribution{.source = data.network,
        .campaign = data.campaign,
        .creative = data.creative,
        .tracker = data.trackerToken,
        .externalDeviceId = externalDeviceId,
        .sourceAppId = data.adgroup};

    // An empty or unreadable referrer becomes a Json that is no object, so the override is
    // skipped.
    const Json referrer = Json::Parse(data.fbInstallReferrer).value_or(Json());
    if (referrer.IsObject()) {
        const std::string& platform = referrer["fb_install_referrer_publisher_platform"].AsString();
        // A platform of "instagram" becomes the source as it is, while "unknown" becomes
        // "fb_unknown".
        attribution.source = platform == "unknown" ? "fb_unknown" : platform;
        attribution.campaign = referrer["fb_install_referrer_campaign_group_name"].AsString();
        attribution.creative = referrer["fb_install_referrer_adgroup_name"].AsString();
    }
    return attribution;
}

// Dictionary values needn't be strings: a string is taken as it is, and anything else is stored as
// its JSON text.
std::string TextOf(const Json& value)
{
    return value.IsString() ? value.AsString() : value.ToString();
}

Json AttributionRawData(const AttributionData& data, const std::string& externalDeviceId)
{
    Json json;
    // The id is passed in, since AttributionData has no field for it.
    json.Set("adid", externalDeviceId);
    json.Set("network", data.network);
    json.Set("adgroup", data.adgroup);
    json.Set("campaign", data.campaign);
    json.Set("creative", data.creative);
    json.Set("clickLabel", data.clickLabel);
    json.Set("trackerName", data.trackerName);
    json.Set("trackerToken", data.trackerToken);
    json.Set("costType", data.costType);
    json.Set("costAmount", data.costAmount);
    json.Set("costCurrency", data.costCurrency);
    // Stays the text that the service gave, not a nested object.
    json.Set("fbInstallReferrer", data.fbInstallReferrer);
    json.Set("tryCount", 0);
    return json;
}

}

PlexoraAttribution::PlexoraAttribution(
    IAttributionService& service, PlexoraInfo& info, PlexoraRemoteConfig& remoteConfig, PlexoraPlatformManager& events)
    : _service(service)
    , _info(info)
    , _remoteConfig(remoteConfig)
    , _events(events)
{
}

void PlexoraAttribution::Init()
{
    // Subscribed before the routine starts the service, so that no answer can arrive unheard.
    _service.DeviceIdReceived.Subscribe(this, &PlexoraAttribution::HandleDeviceId);
    _service.AttributionReceived.Subscribe(this, &PlexoraAttribution::HandleAttribution);
    StartRoutine(this, StartService());
}

void PlexoraAttribution::SendConversionData(Json conversionDataDictionary, std::string conversionData)
{
    // Both values move into the routine, which may wait many frames and outlive the caller's
    // copies.
    StartRoutine(this, StoreConversionData(std::move(conversionDataDictionary), std::move(conversionData)));
}

bool PlexoraAttribution::CheckSource() const
{
    return _info.attribution.source.empty();
}

Routine PlexoraAttribution::StoreConversionData(Json dictionary, std::string conversionData)
{
    while (!_info.initialized) {
        co_await NextFrame();
    }
    _events.SendEvent({.name = "conversion_data", .context = conversionData});
    // "media_source" wins over "af_status". A dictionary of {"af_status": "Organic"} gives the
    // source "Organic"; with neither key, the stored source stays.
    if (const Json* source = dictionary.Find("media_source")) {
        _info.attribution.source = TextOf(*source);
    } else if (const Json* status = dictionary.Find("af_status")) {
        _info.attribution.source = TextOf(*status);
    }
    if (const Json* campaign = dictionary.Find("campaign")) {
        _info.attribution.campaign = TextOf(*campaign);
    }
    PlexoraSavedSettings::SaveAttribution(_info.attribution);
}

Routine PlexoraAttribution::StartService()
{
    // The token, game version and device id below are read only after start-up is complete, and
    // the plain event would be dropped before that.
    while (!_info.initialized) {
        co_await NextFrame();
    }

    const std::string& token = _remoteConfig.GameSettings().attributionAppToken;
    _service.AddGlobalCallbackParameter("app_version", _info.gameVersion);
    _events.SendEvent({.name = "attribution_start", .context = token});
    _service.Start({.appToken = token, .externalDeviceId = _info.deviceId});
    _service.RequestDeviceId();

    // The pause also gives the device id time to arrive, as it goes into the attribution that is
    // stored and reported.
    co_await UnscaledSeconds(SecondsBeforeAsking);
    _service.RequestAttribution();
}

void PlexoraAttribution::HandleDeviceId(const std::string& deviceId)
{
    if (deviceId.empty()) {
        Log::Info("The attribution service has no id for this device.");
    } else {
        // Kept in memory only; it is saved with the next SaveAttribution. An empty id leaves the
        // earlier one in place.
        _info.attribution.externalDeviceId = deviceId;
    }
}

void PlexoraAttribution::HandleAttribution(const std::optional<AttributionData>& attribution)
{
    if (!attribution) {
        Log::Error("The attribution service has no attribution for this installation.");
        return;
    }
    Log::Info("Attribution network: {}", attribution->network);
    // A network equal to the stored source counts as known: nothing is saved, reported or changed
    // in the ad timing.
    if (attribution->network != _info.attribution.source) {
        SendAttributionToPlexora(*attribution);
    }
}

void PlexoraAttribution::SendAttributionToPlexora(const AttributionData& attribution)
{
    // Carried over by hand, because the next line replaces the whole struct and the service's data
    // doesn't contain the id. It is empty if none has arrived or been stored yet.
    const std::string externalDeviceId = _info.attribution.externalDeviceId;
    _info.attribution = ToInstallAttribution(attribution, externalDeviceId);
    PlexoraSavedSettings::SaveAttribution(_info.attribution);
    _events.SendEvent(
        {.name = "conversion_data", .context = AttributionRawData(attribution, externalDeviceId).ToString()});

    // Uses the campaign from the service, even where the referrer's campaign was stored. The
    // update must come before the event below, which reports the resulting status.
    _remoteConfig.UpdateCampaignTimeSettings(attribution.campaign);
    _events.SendEventAfterInit("ads_timing_config", _remoteConfig.AdsConfig().statusOfAdsTimeConfig);
}

}
