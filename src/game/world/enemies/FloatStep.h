#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// How a body hovers toward a target, over whatever lies in its way.
struct FloatStep {
    float horizontalSpeed = 1.0f;
    /// The share of the gap to its wanted height that it closes in a second.
    float verticalSpeed = 1.0f;
    float minDistanceFromTarget = 2.0f;
    /// Above level ground. The higher it has climbed the less it keeps, down to `minClimbingHeight`.
    float height = 0.0f;
    float climbingHeightReduction = 0.2f;
    float minClimbingHeight = 0.3f;

    /// This frame's movement; zero once it has arrived.
    [[nodiscard]] Vec3 Toward(Vec3 position, Vec3 target) const;
};

}
