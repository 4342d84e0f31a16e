/*
 * Polls the server time once a second and adds up the time without an answer in the saved
 * settings. The next poll that succeeds sends the total as one event and sets it back to zero.
 */
#include "sdk/events/PlexoraOfflineManager.h"

#include "sdk/PlexoraSavedSettings.h"
#include "sdk/config/PlexoraServerManager.h"
#include "sdk/events/PlexoraPlatformManager.h"

#include <cmath>

namespace Plexora {

namespace {

/// A shorter stretch is a hiccup, and is not counted.
constexpr float OfflineWaitForSeconds = 10.0f;

}

PlexoraOfflineManager::PlexoraOfflineManager(const PlexoraSettings& settings, PlexoraPlatformManager& events)
    : _settings(settings)
    , _events(events)
{
}

void PlexoraOfflineManager::StartTracking()
{
    StartRoutine(this, OfflineTimePingRoutine());
}

Routine PlexoraOfflineManager::OfflineTimePingRoutine()
{
    while (true) {
        OfflineTimeTracker();
        co_await UnscaledSeconds(1.0f);
    }
}

void PlexoraOfflineManager::OfflineTimeTracker()
{
    if (PlexoraServerManager::GetServerTime(_settings) == PlexoraServerManager::Unreachable) {
        CountOfflineTime(Time::UnscaledNow());
    } else {
        _stretchStart.reset();
        ReportOfflineTime();
    }
}

void PlexoraOfflineManager::CountOfflineTime(float now)
{
    if (!_stretchStart) {
        _stretchStart = now;
    } else if (const float stretch = now - *_stretchStart; stretch >= OfflineWaitForSeconds) {
        // Time is saved in pieces of at least ten seconds: out of reach from 100 to 117, the poll
        // at 110 saves 10 and starts a new piece, and the last 7 are dropped when the server
        // answers.
        PlexoraSavedSettings::SaveOfflineTime(PlexoraSavedSettings::OfflineTime() + stretch);
        _stretchStart = now;
    }
}

void PlexoraOfflineManager::ReportOfflineTime()
{
    const float seconds = PlexoraSavedSettings::OfflineTime();
    // This runs on every successful poll, so the check keeps an event from going out each second.
    if (seconds != 0.0f) {
        _events.SendEvent(
            {.name = "offline_time", .context = fmt::to_string(std::lrint(seconds)), .level = 0, .stage = 0});
        PlexoraSavedSettings::SaveOfflineTime(0.0f);
    }
}

}
