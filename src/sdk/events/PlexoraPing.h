#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

class PlexoraPlatformManager;

/// Counts the play time, samples the frame rate once a second, and sends the samples as a "ping" every 20 seconds and
/// whenever a level starts or ends.
class PlexoraPing final : public Object {
public:
    explicit PlexoraPing(PlexoraPlatformManager& events);

    void Start();
    void SetLevelStarted(bool isStarted) { _isLevelStarted = isStarted; }

private:
    Routine PingRoutine();
    void Tick(int fps);
    void SendPing();

    PlexoraPlatformManager& _events;
    bool _isLevelStarted = false;
    bool _wasLevelStarted = false;
    int _playTime = 0;
    int _secondsSincePing = 0;
    std::vector<int> _fpsList;
};

}
