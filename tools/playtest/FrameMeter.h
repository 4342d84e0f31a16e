#pragma once

#include "engine/render/Graphics.h"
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
    /// that they took, and the memory that the process holds now and has held at most. Drawn frames add the most
    /// triangles, shadow triangles and draw calls of any one of them.
    [[nodiscard]] Json Stop(float gameSeconds);
    [[nodiscard]] bool IsMeasuring() const { return _isMeasuring; }
    [[nodiscard]] bool IsDrawing() const { return _isMeasuring && _isDrawing; }
    void Add(Clock::duration frame);
    /// What a drawn frame cost the renderer.
    void AddDrawn(const FrameStatistics& drawn);

private:
    std::vector<double> _frameMilliseconds;
    /// The most of each in one frame.
    FrameStatistics _mostDrawn;
    Clock::time_point _startedAt;
    bool _isMeasuring = false;
    bool _isDrawing = false;
};

}
