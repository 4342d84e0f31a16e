#include "playtest/GameRun.h"

#include "desktop-bus/PrivateBus.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceNotifications.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "game/boot/Boot.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateBase.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "sdk/Plexora.h"

#include <csignal>
#include <fstream>

namespace Playtest {

namespace {

constexpr double FirstUtc = 1893499200.0;
constexpr int PlentyOfMegabytes = 8192;
constexpr std::string_view ClockFile = "playtest-clock";
// The clock is written this far ahead and this often, so that it never runs backwards after the process is killed.
constexpr int ClockLeadSeconds = 5;

Json ReadConfig(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::string error;
    const std::optional<Json> config = Json::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), &error);
    if (!config) {
        throw Failure(fmt::format("{}: {}", file.string(), error));
    }
    return *config;
}

}

GameRun::GameRun(PlaytestOptions options)
    : _options(std::move(options))
{
    std::filesystem::create_directories(_options.dataFolder);
    if (_options.hasNotificationBus) {
        _notificationBus = std::make_unique<DesktopBus::PrivateBus>();
        _notificationService = std::make_unique<DesktopBus::RecordingNotificationService>(_notificationBus->Address());
    }
}

GameRun::~GameRun()
{
    if (IsRunning()) {
        Crash();
    }
}

void GameRun::Start()
{
    RunOptions run{.dataFolder = _options.dataFolder, .seed = _options.seed};
    run.utc = std::exchange(_options.utc, std::nullopt).value_or(ReadClock());
    run.version = _options.appVersion.value_or(run.version);
    run.logSink = [this](LogLevel level, std::string_view message) { HandleLog(level, message); };
    _application.emplace(std::move(run));
    // A save may start anywhere in the story.
    _lastTask = -1;
    _application->ExceptionCaught.Subscribe(this, [this](const std::string& message) {
        ++_exceptionCount;
        _pendingFailure = "the game caught an exception: " + message;
    });

    // The desktop of whoever runs the tool is left alone.
    DeviceNotifications::SetService(_notificationBus ? MakeDesktopNotificationService(_notificationBus->Address())
                                                     : std::make_unique<QuietNotificationService>());
    Screen::SetSize(_options.width, _options.height);
    // The default quality follows the memory, and a picture must not depend on the machine that takes it.
    Device::SetMemoryMegabytes(PlentyOfMegabytes, PlentyOfMegabytes);
    if (!_options.configFile.empty()) {
        Plexora::OverrideConfig(ReadConfig(_options.configFile));
    }
    _game = Boot();
    ThrowPendingFailure();
}

void GameRun::Quit()
{
    _application->Quit();
    End();
    ThrowPendingFailure();
}

void GameRun::End()
{
    WriteClock(Time::UtcNowPrecise());
    _application.reset();
}

void GameRun::Crash()
{
    WriteClock(Time::UtcNowPrecise());
    // Also what was flushed before the first frame. A game that did not boot has opened no store.
    if (_game) {
        KeyValueStore::Instance().WaitForFlushes();
    }
    // A kill leaves the folder as it is at this moment. The game's own ending runs in this process, so whatever it
    // writes on the way out is taken back.
    const std::filesystem::path left = _options.dataFolder.string() + ".crash";
    std::error_code ignored;
    std::filesystem::remove_all(left, ignored);
    std::filesystem::copy(_options.dataFolder, left, std::filesystem::copy_options::recursive);
    End();
    for (const auto& entry : std::filesystem::directory_iterator(_options.dataFolder)) {
        std::filesystem::remove_all(entry.path());
    }
    std::filesystem::copy(left, _options.dataFolder, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(left);
}

void GameRun::CopySaveTo(const std::filesystem::path& folder)
{
    _application->SetFocus(false);
    _application->SetFocus(true);
    KeyValueStore::Instance().WaitForFlushes();
    WriteClock(Time::UtcNowPrecise());
    std::filesystem::create_directories(folder);
    for (const std::string_view file : {std::string_view("save.db"), ClockFile}) {
        std::filesystem::copy(
            _options.dataFolder / file, folder / file, std::filesystem::copy_options::overwrite_existing);
    }
}

void GameRun::RunFrame()
{
    if (_frameCount == _options.killAfterFrames) {
        // Nothing is flushed, closed or destroyed, as when the system ends the game.
        raise(SIGKILL);
    }
    if (_frameCount++ % (ClockLeadSeconds * _options.framesPerSecond) == 0) {
        WriteClock(Time::UtcNowPrecise() + ClockLeadSeconds);
    }
    const auto startedAt = FrameMeter::Clock::now();
    _application->RunFrame(1.0f / static_cast<float>(_options.framesPerSecond));
    if (_meter.IsDrawing()) {
        Graphics::DrawUnseen();
        _meter.AddDrawn(Graphics::LastFrame());
    }
    _meter.Add(FrameMeter::Clock::now() - startedAt);
    // The game writes its saves beside its frames. Between two frames of a script the disk holds every flush so far,
    // so that a kill, a crash or a copy of the folder finds the same save at every run; the frame's time leaves the
    // wait out, as the game's own frames never see it.
    KeyValueStore::Instance().WaitForFlushes();
    ThrowPendingFailure();
    NoteTask();
    _cinematic.Note(*this);
    FrameEnded.Raise();
}

void GameRun::NoteTask()
{
    const auto* session = Find<Gameplay::GameplaySessionModel>();
    const int task = session && session->IsLoaded() ? session->CurrentAbsoluteTaskNumber() : -1;
    if (task < 0 || task == _lastTask) {
        return;
    }
    if (_lastTask >= 0 && task > _lastTask) {
        const bool wasAtOnce = (_frameCount - _lastTaskSince) * 2 < _options.framesPerSecond;
        for (int done = wasAtOnce ? _lastTask : _lastTask + 1; done < task; ++done) {
            _tasksDoneAtOnce.push_back(done);
        }
    }
    _lastTask = task;
    _lastTaskSince = _frameCount;
}

void GameRun::RunSeconds(float seconds)
{
    for (int frames = RoundToInt(seconds * static_cast<float>(_options.framesPerSecond)); frames > 0; --frames) {
        RunFrame();
    }
}

bool GameRun::RunUntil(const std::function<bool()>& condition, float seconds)
{
    const float deadline = Elapsed() + seconds;
    while (!condition()) {
        if (Elapsed() >= deadline) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void GameRun::ShiftClock(double seconds)
{
    Time::ShiftUtc(seconds);
    WriteClock(Time::UtcNowPrecise() + ClockLeadSeconds);
}

bool GameRun::IsStateLoaded() const
{
    return _game->GetState().IsLoaded();
}

const IModelsHolder& GameRun::Models() const
{
    return _game->GetState();
}

double GameRun::ReadClock() const
{
    double utc = 0.0;
    return std::ifstream(_options.dataFolder / ClockFile) >> utc ? utc : FirstUtc;
}

void GameRun::WriteClock(double utc) const
{
    const std::filesystem::path file = _options.dataFolder / ClockFile;
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream(draft) << fmt::format("{:.3f}\n", utc);
    // A walk may have made the folder read-only on purpose.
    std::error_code ignored;
    std::filesystem::rename(draft, file, ignored);
}

void GameRun::HandleLog(LogLevel level, std::string_view message)
{
    Log::WriteToStandardError(level, message);
    if (level != LogLevel::Error) {
        return;
    }
    ++_errorCount;
    const auto isInMessage = [&](const std::string& text) { return message.find(text) != message.npos; };
    if (_options.isStrict && !_pendingFailure && std::ranges::none_of(_allowedErrors, isInMessage)) {
        _pendingFailure = fmt::format("the game logged an error: {}", message);
    }
}

void GameRun::ThrowPendingFailure()
{
    if (const std::optional<std::string> failure = std::exchange(_pendingFailure, std::nullopt)) {
        throw Failure(*failure);
    }
}

}
