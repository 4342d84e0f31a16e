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
    /// For a service that tells of the installation as a dictionary, with the whole answer as text. Its source and
    /// campaign are stored once start-up is complete.
    void SendConversionData(Json conversionDataDictionary, std::string conversionData);
    /// Nothing is stored yet of where this installation came from.
    [[nodiscard]] bool CheckSource() const;

private:
    Routine StartService();
    Routine StoreConversionData(Json dictionary, std::string conversionData);
    void HandleDeviceId(const std::string& deviceId);
    void HandleAttribution(const std::optional<AttributionData>& attribution);
    void SendAttributionToPlexora(const AttributionData& attribution);

    IAttributionService& _service;
    PlexoraInfo& _info;
    PlexoraRemoteConfig& _remoteConfig;
    PlexoraPlatformManager& _events;
};

}
