#pragma once

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <array>
#include <filesystem>
#include <optional>

namespace Engine {

/// What a run takes from outside. A test sets the seed and the clock, and then the same input gives the same game.
struct RunOptions {
    /// Where the player's files are kept.
    std::filesystem::path dataFolder;
    /// Searched in order, before the "content" and "baked" folders beside the executable.
    std::vector<std::filesystem::path> contentFolders;
    std::string version = "1.1.0";
    std::optional<std::uint64_t> seed;
    /// When set, the wall clock starts at these Unix seconds and moves with the frames.
    std::optional<double> utc;
    Log::Sink logSink;
};

/// One run of the engine. There is one at a time, and everything that the run has made goes with it.
/// It knows nothing of windows: whoever owns it calls `RunFrame`, and draws between frames if it wants pictures.
class Application {
public:
    explicit Application(RunOptions options = {});
    Application(const Application&) = delete;
    /// Tears down without `Quitting`, as a crash would; call `Quit` first for an orderly end.
    ~Application();

    [[nodiscard]] static Application& Current();
    [[nodiscard]] static bool Exists();
    [[nodiscard]] static std::filesystem::path ProgramFolder();
    /// True on the thread that made the running application.
    [[nodiscard]] static bool IsMainThread();

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;
    /// The frame loop caught an exception, with this message, and went on.
    Event<const std::string&> ExceptionCaught;
    /// The first step of the teardown, while every `PerRun` state still stands: scenes are destroyed here.
    Event<> ShuttingDown;

    [[nodiscard]] const RunOptions& Options() const { return _options; }
    [[nodiscard]] int ExceptionCount() const { return _exceptionCount; }
    [[nodiscard]] bool HasQuit() const { return _hasQuit; }
    [[nodiscard]] bool HasFocus() const { return _hasFocus; }

    /// Runs every phase once, after `seconds` of real time have passed.
    void RunFrame(float seconds);
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    /// Raises `Quitting`, once.
    void Quit();

private:
    friend class Frame;
    friend class Graveyard;
    friend class RunStates;
    friend void ReportCurrentException() noexcept;

    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::EndOfFrame) + 1;

    RunOptions _options;
    RunStates _states;
    std::array<Event<>, PhaseCount> _phases;
    std::vector<Object*> _buried;
    int _exceptionCount = 0;
    bool _isReportingException = false;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _hasQuit = false;
};

}
