#pragma once

#include "engine/core/Color.h"

#include <cmath>

namespace Orvo {

/// The opaque colour, brightened by that many doublings.
[[nodiscard]] inline Engine::Color ToHDR(Engine::Color baseColor, float intensity)
{
    return (baseColor * std::exp2(intensity)).WithAlpha(1.0f);
}

}
