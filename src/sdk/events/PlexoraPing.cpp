/*
 * A routine calls Tick about once a second, which counts play time, decides whether a ping is due
 * and stores the frame rate. SetLevelStarted only sets a flag, and Tick acts on the change at its
 * next run.
 */
#include "sdk/events/PlexoraPing.h"

#include "engine/platform/KeyValueStore.h"
#include "sdk/PlexoraSavedSettings.h"
#include "sdk/events/PlexoraPlatformManager.h"

namespace Plexora {

namespace {

constexpr int SecondsBetweenPings = 20;

}

PlexoraPing::PlexoraPing(PlexoraPlatformManager& events)
    : _events(events)
{
}

void PlexoraPing::Start()
{
    _playTime = PlexoraSavedSettings::PlayTime();
    _wasLevelStarted = _isLevelStarted;
    StartRoutine(this, PingRoutine());
}

Routine PlexoraPing::PingRoutine()
{
    while (true) {
        const int firstFrame = Time::FrameCount();
        const float start = Time::UnscaledNow();
        co_await UnscaledSeconds(1.0f);
        // The wait can last longer than a second, so the frames are divided by the time that
        // really passed: 60 frames in 1.25 seconds give 48.
        Tick(static_cast<int>(static_cast<float>(Time::FrameCount() - firstFrame) / (Time::UnscaledNow() - start)));
    }
}

void PlexoraPing::Tick(int fps)
{
    PlexoraSavedSettings::SetPlayTime(++_playTime);
    ++_secondsSincePing;

    const bool hasLevelChanged = _wasLevelStarted != _isLevelStarted;
    // The ping goes out before this second's sample is stored, so the first regular ping holds 19
    // samples and this one opens the next list.
    if (hasLevelChanged || _secondsSincePing >= SecondsBetweenPings) {
        SendPing();
    }
    // The second in which a level starts or ends belongs to neither stretch.
    if (!hasLevelChanged) {
        _fpsList.push_back(fps);
    }
    _wasLevelStarted = _isLevelStarted;
}

void PlexoraPing::SendPing()
{
    PlexoraEvent ping{.name = "ping", .fps = ToJsonText(_fpsList)};
    // This is still the state before the change, so the ping sent as a level starts counts as
    // outside a level.
    if (!_wasLevelStarted) {
        ping.level = 0;
        ping.stage = 0;
    }
    _events.SendEvent(ping);
    _fpsList.clear();
    _secondsSincePing = 0;
    KeyValueStore::Instance().Flush();
}

}
