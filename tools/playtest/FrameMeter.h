#pragma once

#include "game/Prelude.h"

#include <chrono>

namespace Playtest {

using namespace Dustreach;

/// Times the game's frames between `Start` and `Stop`: the work of each frame on the calling thread, and the whole.
class FrameMeter {
public:
    using Clock = std::chrono::steady_clock;

    /// With `isDrawing`, each frame is also drawn, as a window would show it.
    void Start(bool isDrawing);
    /// One JSON object: the frames, their mean, 99th percentile and longest in milliseconds, the wall and game time
    /// that they took, and the memory that the process holds now and has held at most.
    [[nodiscard]] Json Stop(float gameSeconds);
    [[nodiscard]] bool IsMeasuring() const { return _isMeasuring; }
    [[nodiscard]] bool IsDrawing() const { return _isMeasuring && _isDrawing; }
    void Add(Clock::duration frame);

private:
    std::vector<double> _frameMilliseconds;
    Clock::time_point _startedAt;
    bool _isMeasuring = false;
    bool _isDrawing = false;
};

}
