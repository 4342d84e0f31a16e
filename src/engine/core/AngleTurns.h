#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Turns by one angle about any axis, each as `AngleAxis` makes it, for a caller with many axes: the angle's sine and
/// cosine are worked out once.
class AngleTurns {
public:
    explicit AngleTurns(float degrees);

    [[nodiscard]] Quat About(Vec3 axis) const;

private:
    float _halfCosine;
    float _halfSine;
};

}
