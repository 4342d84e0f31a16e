#pragma once

#include "engine/physics/Physics.h"

namespace Engine {

/// Walks its object, whose origin is at its feet: it slides along walls, takes slopes and steps, and falls.
///
/// Only the part of the capsule above the step height meets walls, and that part rides on a ray to the ground. So
/// seams and pebbles can't catch it, and nothing pushes it up and down. To teleport it, just move its object.
class CharacterController final : public CapsuleCollider {
public:
    CharacterController();

    /// Call once a frame with the wanted level velocity, in metres a second; gravity is added. It does nothing while
    /// disabled. It never steps where there is no ground at all below.
    void Move(Vec3 velocity);

    /// What the last move came to. Exactly zero while it stands still or pushes straight against a wall.
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    [[nodiscard]] float StepHeight() const { return _stepHeight; }
    /// The steepest ground that it walks up, in degrees.
    [[nodiscard]] float SlopeLimit() const { return _slopeLimit; }
    [[nodiscard]] LayerMask BlockingLayers() const { return ~_ignoredLayers; }

    void Describe(Fields& fields) override;
    void AfterRead() override;

private:
    void OnEnable() override;

    [[nodiscard]] ColliderFilter Obstacles() const { return {BlockingLayers(), Triggers::Ignore, this}; }
    [[nodiscard]] Vec3 Walk(Vec3 feet, Vec3 way) const;
    [[nodiscard]] Vec3 Stride(Vec3 feet, Vec3 way) const;
    [[nodiscard]] std::optional<Vec3> FindRoom(Vec3 feet) const;
    [[nodiscard]] Vec3 PushFromWalls(Vec3 feet) const;
    [[nodiscard]] std::optional<RaycastHit> FindGround(Vec3 feet) const;
    [[nodiscard]] bool IsTooSteep(const RaycastHit& ground) const;
    [[nodiscard]] float Settle(Vec3 feet, float walked, float seconds);

    float _stepHeight = 0.35f;
    float _slopeLimit = 45.0f;
    LayerMask _ignoredLayers;

    Vec3 _velocity{0.0f};
    float _fallSpeed = 0.0f;
    bool _isGrounded = true;
};

}
