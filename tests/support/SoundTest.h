#pragma once

#include "support/EngineTest.h"

/// A stretch of what the loopback device has mixed.
class Recording {
public:
    /// All that has been mixed since the last one was taken.
    [[nodiscard]] static Recording Take();

    /// Levels are root mean squares.
    [[nodiscard]] float Level() const { return std::hypot(Left(), Right()); }
    [[nodiscard]] float Left() const { return LevelOf(0); }
    [[nodiscard]] float Right() const { return LevelOf(1); }
    [[nodiscard]] float Peak() const;
    /// The amplitude of that one frequency, in both channels together.
    [[nodiscard]] float At(float hertz) const;
    /// The largest step from one sample to the next, which is where a click shows.
    [[nodiscard]] float SteepestStep() const;

private:
    [[nodiscard]] float LevelOf(std::size_t channel) const;

    std::vector<float> _samples;
};

/// An engine whose sound is captured.
class SoundTest : public EngineTest {
protected:
    static constexpr float Silence = 0.0005f;

    SoundTest();

    /// Runs for that long, and returns only what was heard meanwhile.
    Recording Listen(float seconds);
    /// Writes the clip `name`: a steady sine.
    void WriteTone(std::string_view name, float hertz, float seconds) const;
};
