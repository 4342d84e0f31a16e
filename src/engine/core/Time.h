#pragma once

#include <cstdint>

namespace Engine {

/// The frame clocks, in seconds, and the wall clock. The scaled clock stands still while the time scale is 0.
class Time {
public:
    [[nodiscard]] static float Delta();
    [[nodiscard]] static float UnscaledDelta();
    /// Since the application started.
    [[nodiscard]] static float Now();
    [[nodiscard]] static float UnscaledNow();
    [[nodiscard]] static int FrameCount();

    [[nodiscard]] static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Unix seconds from 1970 to the end of 9999, however the clock was set. Under test this clock moves with the
    /// frames.
    [[nodiscard]] static std::int64_t UtcNow();
    [[nodiscard]] static double UtcNowPrecise();
    /// Sets the wall clock forward or back, as a player can on the device.
    static void ShiftUtc(double seconds);

private:
    friend class Application;

    static void Advance(float seconds);
};

}
