#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// The seconds of this run in which a gameplay session was active. It stands still in a pause and between scenes, and
/// is never set back.
class SessionClock {
public:
    [[nodiscard]] static float Now() { return PerRun<SessionClock>::Get()._seconds; }
    /// Only the active session calls this.
    static void Advance(float seconds) { PerRun<SessionClock>::Get()._seconds += seconds; }

private:
    float _seconds = 0.0f;
};

}
