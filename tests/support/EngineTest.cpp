/*
 * Starts an engine for each test in temporary folders, steps it by fixed frames and collects the
 * errors and exceptions it reports. The constructor sets the environment and the options before
 * the engine starts, and the destructor stops it, restores the environment and then fails the test
 * for whatever was not taken.
 */
#include "support/EngineTest.h"

#include "engine/EngineTypes.h"
#include "engine/platform/DeviceNotifications.h"

#include <cstdlib>

using namespace Engine;

EngineTest::EngineTest()
{
    SetForTheTest("XDG_CONFIG_HOME", _config.Path().c_str());
    // Signed-in tokens go to the owner-only file in the test's data folder: no keyring of whoever runs it is touched.
    SetForTheTest("DBUS_SESSION_BUS_ADDRESS", nullptr);
    _options.dataFolder = _data.Path();
    _options.contentFolders = {_content.Path(), Application::ProgramFolder() / "test-content"};
    _options.seed = 1;
    _options.utc = StartUtc;
    _options.logSink = [this](LogLevel level, std::string_view message) {
        const auto isAllowed = [message](const std::string& text) { return message.find(text) != message.npos; };
        if (level == LogLevel::Error && std::ranges::none_of(_allowedErrors, isAllowed)) {
            _errors.emplace_back(message);
        }
    };
    StartEngine();
}

EngineTest::~EngineTest()
{
    // The engine goes first, so that errors logged while it shuts down still count and it never
    // sees the restored environment.
    _application.reset();
    for (const auto& [name, value] : _playersEnvironment) {
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    EXPECT_THAT(_exceptions, testing::IsEmpty()) << "The frame loop caught exceptions.";
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged that the test did not take.";
}

void EngineTest::SetForTheTest(const char* name, const char* value)
{
    const char* before = std::getenv(name);
    // Copied into a string, because the setenv below may invalidate the pointer from getenv.
    _playersEnvironment.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
}

std::vector<std::string> EngineTest::TakeExceptions()
{
    for (const std::string& exception : _exceptions) {
        // A caught exception is also logged as an error with this prefix. One matching error is
        // removed for each exception, or the destructor would still fail the test.
        const auto report = std::ranges::find(_errors, "Exception: " + exception);
        if (report != _errors.end()) {
            _errors.erase(report);
        }
    }
    return std::exchange(_exceptions, {});
}

void EngineTest::StartEngine()
{
    _application.emplace(_options);
    _application->ExceptionCaught.Subscribe(&_owner, [this](const std::string& what) { _exceptions.push_back(what); });
    RegisterEngineTypes();
    DeviceNotifications::SetService(std::make_unique<QuietNotificationService>());
}

void EngineTest::RestartEngine()
{
    // Read before the reset, while the old application's clock still exists.
    _options.utc = Time::UtcNowPrecise();
    _application.reset();
    StartEngine();
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        _application->RunFrame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(float seconds)
{
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the limit: one second allows 60 frames and 61 checks, and
    // zero seconds still checks once.
    for (int framesLeft = RoundToInt(seconds / FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent)
{
    return Template::Parse(json)->Instantiate(parent);
}
