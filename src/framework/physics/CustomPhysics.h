#pragma once

#include "engine/physics/Physics.h"

#include <span>

/// Queries on top of the engine's ray cast. Neither allocates.
namespace Orvo::CustomPhysics {

inline constexpr int SingleCastHitsLimit = 3;
/// The rays of a cone start this far above its origin.
inline constexpr float VerticalOffset = 0.5f;
/// Degrees between neighbouring rays.
inline constexpr float Accuracy = 10.0f;

/// Sweeps a level fan of rays, `angle` degrees wide, from its left edge to just short of its right one. Fills `hits`,
/// nearest first, with a collider once for each ray that meets it, and returns their number.
int ConeCastNonAlloc(Engine::Vec3 origin, float angle, Engine::Vec3 direction, std::vector<Engine::RaycastHit>& hits,
    float maxDistance, const Engine::ColliderFilter& filter);

/// Among the first `hitsCount` records; an empty one when none of them has a collider.
[[nodiscard]] Engine::RaycastHit GetClosestHit(
    std::span<const Engine::RaycastHit> hits, Engine::Vec3 rayOrigin, int hitsCount);

}
