#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

class PlexoraPlatformManager;
struct PlexoraSettings;

/// Measures how long the running game cannot reach the server, and reports it when the server answers again.
class PlexoraOfflineManager final : public Object {
public:
    PlexoraOfflineManager(const PlexoraSettings& settings, PlexoraPlatformManager& events);

    void StartTracking();

private:
    Routine OfflineTimePingRoutine();
    void OfflineTimeTracker();
    void CountOfflineTime(float now);
    void ReportOfflineTime();

    const PlexoraSettings& _settings;
    PlexoraPlatformManager& _events;
    std::optional<float> _stretchStart;
};

}
