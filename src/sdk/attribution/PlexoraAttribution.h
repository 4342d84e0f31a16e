#pragma once

#include "sdk/attribution/IAttributionService.h"

namespace Plexora {

class PlexoraPlatformManager;
class PlexoraRemoteConfig;
struct PlexoraInfo;

/// Asks once a run where the player came from. A new answer is stored, reported, and picks the campaign's ad timing.
class PlexoraAttribution final : public Object {
public:
    PlexoraAttribution(IAttributionService& service, PlexoraInfo& info, PlexoraRemoteConfig& remoteConfig,
        PlexoraPlatformManager& events);

    void Init();

private:
    Routine StartService();
    void HandleDeviceId(const std::string& deviceId);
    void HandleAttribution(const std::optional<AttributionData>& attribution);
    void SendAttributionToPlexora(const AttributionData& attribution);

    IAttributionService& _service;
    PlexoraInfo& _info;
    PlexoraRemoteConfig& _remoteConfig;
    PlexoraPlatformManager& _events;
};

}
