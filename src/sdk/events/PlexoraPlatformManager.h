#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

class IPlexoraNative;
class PlexoraRemoteConfig;
struct PlexoraInfo;

struct PlexoraEvent {
    std::string name;
    std::string context;
    /// Without a value, the level and the stage that were started last.
    std::optional<int> level;
    std::optional<int> stage;
    std::string fps;
    std::string placement;
    std::string adNetwork;
    std::string networkPlacementID;
    double revenue = 0.0;
    bool batchMode = true;
};

/// The one sink of every analytics event: it adds the device, attribution and install data, and hands the record to
/// the native half.
class PlexoraPlatformManager final : public Object {
public:
    PlexoraPlatformManager(IPlexoraNative& native, const PlexoraInfo& info, const PlexoraRemoteConfig& remoteConfig);

    /// Dropped until start-up is complete, and while events are switched off remotely.
    void SendEvent(const PlexoraEvent& event);
    /// The game's own events, which have a remote switch of their own.
    void SendCustomEvent(const PlexoraEvent& event);
    /// Waits for the end of start-up.
    void SendEventAfterInit(std::string name, std::string context = {});

private:
    Routine SendWhenInitialized(std::string name, std::string context);
    [[nodiscard]] Json PlexoraSendEventJson(const PlexoraEvent& event) const;

    IPlexoraNative& _native;
    const PlexoraInfo& _info;
    const PlexoraRemoteConfig& _remoteConfig;
};

}
