#pragma once

#include "engine/render/Bounds.h"

namespace Orvo {

/// Whether two boxes overlap or touch when seen from above.
[[nodiscard]] inline bool IntersectsOptimized(const Engine::Bounds& lhs, const Engine::Bounds& rhs)
{
    return lhs.min.x <= rhs.max.x && lhs.max.x >= rhs.min.x && lhs.min.z <= rhs.max.z && lhs.max.z >= rhs.min.z;
}

}
