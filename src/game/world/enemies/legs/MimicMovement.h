#pragma once

#include "game/world/enemies/FloatStep.h"

namespace Dustreach::Gameplay {

/// Makes a body that has no behaviour tree hover after a target.
class MimicMovement final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Metres a second.
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    [[nodiscard]] float Speed() const { return glm::length(_velocity); }
    [[nodiscard]] float DefaultHorizontalSpeed() const { return _step.horizontalSpeed; }

    void Init(float height) { _step.height = height; }
    void SetTarget(SceneObject* target) { _target = target; }
    void SetSpeed(float speed) { _step.horizontalSpeed = speed; }
    void SetMovementEnabled(bool isEnabled) { _movementEnabled = isEnabled; }
    /// While inverted it backs away, at its speed times the knock-back force.
    void SetMovementInvert(bool isInverted) { _movementInvert = isInverted; }
    void SetKnockBackForce(float force) { _knockBackForce = force; }

private:
    void Update() override;

    FloatStep _step;
    Handle<SceneObject> _head;
    Handle<SceneObject> _target;
    bool _movementEnabled = false;
    bool _movementInvert = false;
    float _knockBackForce = 0.0f;
    Vec3 _velocity{0.0f};
};

}
