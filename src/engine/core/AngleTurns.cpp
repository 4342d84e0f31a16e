/*
 * Makes quaternions for one angle from the sine and cosine of its half, kept ready.
 */
#include "engine/core/AngleTurns.h"

namespace Engine {

AngleTurns::AngleTurns(float degrees)
{
    const float half = glm::radians(degrees) * 0.5f;
    _halfCosine = std::cos(half);
    _halfSine = std::sin(half);
}

Quat AngleTurns::About(Vec3 axis) const
{
    return glm::normalize(Quat(_halfCosine, Normalized(axis) * _halfSine));
}

}
