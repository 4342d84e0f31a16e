/*
 * Works out a hovering body's step: sideways to a point short of the target, and up or down toward
 * a clearance above the ground ahead.
 */
#include "game/world/enemies/FloatStep.h"

#include "engine/physics/Physics.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float DistanceToleranceSqr = 0.001f;
constexpr float ProbeHeight = 5.0f;
constexpr float ProbeLength = 20.0f;

// Looks from 5 above the position to 15 below it. Without a hit the step stays level.
std::optional<RaycastHit> ProbeGround(Vec3 position)
{
    const LayerMask climbable =
        ~LayerMask::Of({"Enemy", "FootstepSurface", "AmbientArea", "NotClimbable", "DoorTrigger"});
    return Physics::Raycast(position + Axis::Up * ProbeHeight, -Axis::Up, ProbeLength, {climbable, Triggers::Ignore});
}

}

Vec3 FloatStep::Toward(Vec3 position, Vec3 target) const
{
    // The goal lies on the body's side of the target, so a body that is too close backs away.
    const Vec3 toGoal = Flat(target + Normalized(position - target) * minDistanceFromTarget - position);
    if (LengthSquared(toGoal) < DistanceToleranceSqr) {
        return {};
    }
    Vec3 movement = Normalized(toGoal) * horizontalSpeed * Time::Delta();
    if (const auto hit = ProbeGround(position + movement)) {
        const float ground = hit->point.y;
        // With a height of 2 and a reduction of 0.2, ground at 5 leaves a clearance of 1; at 10 it
        // would be 0, so the minimum applies.
        const float clearance = std::max({0.0f, minClimbingHeight, height - climbingHeightReduction * ground});
        movement.y = (ground + clearance - position.y) * verticalSpeed * Time::Delta();
    }
    return movement;
}

}
