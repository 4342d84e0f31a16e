#include "engine/core/Time.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {

namespace {

// After a hitch the world takes one bounded step, rather than leaping through walls.
constexpr float LongestStep = 1.0f / 3.0f;
// The wall clock is held between 1970 and the last second of 9999, whatever a device or a test sets it to, so that
// moments in milliseconds, and the spans between any two of them, fit easily in 64 bits.
constexpr double LatestUtc = 253402300799.0;

double Sane(double utc)
{
    return std::isnan(utc) ? 0.0 : std::clamp(utc, 0.0, LatestUtc);
}

struct Clocks {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double now = 0.0;
    double unscaledNow = 0.0;
    double utcShift = 0.0;
    float scale = 1.0f;
    int frameCount = 0;
    int targetFrameRate = 60;
};

Clocks& State()
{
    return PerRun<Clocks>::Get();
}

}

float Time::Delta()
{
    return State().delta;
}
float Time::UnscaledDelta()
{
    return State().unscaledDelta;
}
float Time::Now()
{
    return static_cast<float>(State().now);
}
float Time::UnscaledNow()
{
    return static_cast<float>(State().unscaledNow);
}
int Time::FrameCount()
{
    return State().frameCount;
}
float Time::Scale()
{
    return State().scale;
}
void Time::SetScale(float scale)
{
    State().scale = std::max(scale, 0.0f);
}
int Time::TargetFrameRate()
{
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = std::max(framesPerSecond, 1);
}
std::int64_t Time::UtcNow()
{
    return static_cast<std::int64_t>(std::floor(UtcNowPrecise()));
}
void Time::ShiftUtc(double seconds)
{
    // Kept finite however far it is thrown, so that later shifts still move the clock.
    if (!std::isnan(seconds)) {
        State().utcShift = std::clamp(State().utcShift + seconds, -2.0 * LatestUtc, 2.0 * LatestUtc);
    }
}

double Time::UtcNowPrecise()
{
    const Clocks& clocks = State();
    if (const std::optional<double>& start = Application::Current().Options().utc) {
        return Sane(Sane(*start) + clocks.unscaledNow + clocks.utcShift);
    }
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Sane(sinceEpoch.count() + clocks.utcShift);
}

void Time::Advance(float seconds)
{
    Clocks& clocks = State();
    clocks.unscaledDelta = seconds;
    clocks.delta = std::min(seconds, LongestStep) * clocks.scale;
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
    ++clocks.frameCount;
}

}
