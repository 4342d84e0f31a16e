#pragma once

#include "game/Prelude.h"
#include "game/models/IModelsHolder.h"
#include "playtest/CinematicWatch.h"
#include "playtest/FrameMeter.h"
#include "playtest/PlaytestOptions.h"

namespace Dustreach {
class Game;
}

namespace DesktopBus {
class PrivateBus;
class RecordingNotificationService;
}

namespace Playtest {

using namespace Dustreach;

/// The real game without a display, across restarts: its frames, its clock and what it has logged.
class GameRun final : public Object {
public:
    explicit GameRun(PlaytestOptions options);
    ~GameRun() override;

    /// Raised after each frame.
    Event<> FrameEnded;

    [[nodiscard]] const PlaytestOptions& Options() const { return _options; }
    /// What the private bus was asked to show; null without one.
    [[nodiscard]] const DesktopBus::RecordingNotificationService* NotificationBus() const
    {
        return _notificationService.get();
    }
    [[nodiscard]] bool IsRunning() const { return _application.has_value(); }
    void Start();
    /// As a player does.
    void Quit();
    /// Leaves the data folder exactly as it was, as a kill would: what the game writes while it ends is undone.
    void Crash();

    /// Has the game save, by taking the focus from it for a moment, and copies what a later run needs to go on.
    void CopySaveTo(const std::filesystem::path& folder);

    /// Throws a `Failure` when the game has caught an exception or, in a strict run, logged an error that isn't
    /// allowed.
    void RunFrame();
    void RunSeconds(float seconds);
    /// False when the condition has not come about within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Game time since the tool started, restarts included.
    [[nodiscard]] float Elapsed() const { return static_cast<float>(_frameCount) / _options.framesPerSecond; }
    void ShiftClock(double seconds);
    /// Times the frames that run from now on, restarts included.
    [[nodiscard]] FrameMeter& Meter() { return _meter; }
    /// The cinematic that plays, or the last one, as it was seen.
    [[nodiscard]] const CinematicWatch& Cinematic() const { return _cinematic; }

    /// The current state's model or a persistent one; null while there is none.
    template <class Model>
    [[nodiscard]] Model* Find() const
    {
        return Models().Find<Model>();
    }
    template <class Model>
    [[nodiscard]] Model& Get() const
    {
        return Models().Get<Model>();
    }
    [[nodiscard]] bool IsStateLoaded() const;

    void Allow(std::string text) { _allowedErrors.push_back(std::move(text)); }
    [[nodiscard]] int ErrorCount() const { return _errorCount; }
    [[nodiscard]] int ExceptionCount() const { return _exceptionCount; }
    /// The absolute tasks that were done within half a second of coming, or passed over with no frame ending on
    /// them, since the tool started.
    [[nodiscard]] const std::vector<int>& TasksDoneAtOnce() const { return _tasksDoneAtOnce; }

private:
    void End();
    [[nodiscard]] const IModelsHolder& Models() const;
    [[nodiscard]] double ReadClock() const;
    void WriteClock(double utc) const;
    void HandleLog(LogLevel level, std::string_view message);
    void ThrowPendingFailure();
    void NoteTask();

    PlaytestOptions _options;
    // Across restarts, as the desktop outlives the game.
    std::unique_ptr<DesktopBus::PrivateBus> _notificationBus;
    std::unique_ptr<DesktopBus::RecordingNotificationService> _notificationService;
    std::vector<std::string> _allowedErrors;
    std::optional<std::string> _pendingFailure;
    FrameMeter _meter;
    CinematicWatch _cinematic;
    int _frameCount = 0;
    int _errorCount = 0;
    int _exceptionCount = 0;
    /// The current task at the end of the last frame, and the frame that it came in; -1 until a game has one.
    int _lastTask = -1;
    int _lastTaskSince = 0;
    std::vector<int> _tasksDoneAtOnce;
    Handle<Game> _game;
    std::optional<Application> _application;
};

}
