#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/PhasedComponent.h"

namespace Engine {

/// Makes its object a small ball that falls, bounces off solid colliders and slides to rest. It needs no collider of
/// its own, so it never blocks a character or a cast, and it leaves its object's rotation alone.
class RigidBody final : public PhasedComponent<Phase::Physics> {
public:
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    /// Also wakes it.
    void SetVelocity(Vec3 velocity);
    /// Leaves it where it is, even in the air, until it is given a velocity or enabled again.
    void Stop();
    /// At rest it costs nothing.
    [[nodiscard]] bool IsResting() const { return _isResting; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Step() override;
    void Bounce(Vec3 normal);

    float _radius = 0.2f;
    /// The share of its speed into a surface with which it comes back.
    float _bounciness = 0.35f;
    float _friction = 0.6f;
    LayerMask _ignoredLayers;

    Vec3 _velocity{0.0f};
    bool _isResting = false;
};

}
