#pragma once

#include "engine/Engine.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A running engine with a fixed seed and clock, its own data and config folders, and no display. A caught exception
/// fails the test. It finds content in what the test writes, then in tests/content/, then in the game's own.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr double StartUtc = 1893499200.0;

protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the condition has not come about within that time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30.0f);
    /// Ends the application without quitting, and starts another on the same folders where the clock stopped.
    void RestartEngine();

    void WriteContent(std::string_view file, std::string_view text) const { _content.Write(file, text); }
    /// `XDG_CONFIG_HOME` while the test runs, so that nothing reaches the player's own, the games profile among it.
    [[nodiscard]] const std::filesystem::path& ConfigFolder() const { return _config.Path(); }
    /// An active object, made from the JSON that a template file would hold.
    static Engine::SceneObject& Spawn(std::string_view json, Engine::SceneObject* parent = nullptr);

    /// The messages logged as errors, or as caught exceptions, since the last call. What is taken is forgiven; an
    /// error or exception that no test took fails the test at its end.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Forgives the error that reported each of them too.
    std::vector<std::string> TakeExceptions();
    /// From now on, an error that contains the text is expected, however often it comes.
    void AllowErrors(std::string text) { _allowedErrors.push_back(std::move(text)); }

    /// What the next `RestartEngine` starts with.
    Engine::RunOptions _options;
    /// For subscriptions, routines and tweens that the test itself makes.
    Engine::Object _owner;

private:
    void StartEngine();
    /// Sets a variable of the environment, or takes it out, until the test ends.
    void SetForTheTest(const char* name, const char* value);

    TemporaryFolder _data;
    TemporaryFolder _content;
    TemporaryFolder _config;
    /// What the test changed of the environment, and what it was before.
    std::vector<std::pair<std::string, std::optional<std::string>>> _playersEnvironment;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _exceptions;
    std::optional<Engine::Application> _application;
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {

template <length_t Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* stream)
{
    *stream << Engine::ToJsonText(vector);
}

}
