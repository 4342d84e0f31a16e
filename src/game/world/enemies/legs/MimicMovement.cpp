/*
 * Moves a body toward its target each frame by the step that FloatStep works out, and turns its
 * head to the target even while movement is off.
 */
#include "game/world/enemies/legs/MimicMovement.h"

namespace Dustreach::Gameplay {

void MimicMovement::Describe(Fields& fields)
{
    fields.Optional("target", _target);
    fields.Optional("head", _head);
    fields.Optional("movementEnabled", _movementEnabled);
    fields.Optional("horizontalSpeed", _step.horizontalSpeed);
    fields.Optional("verticalSpeed", _step.verticalSpeed);
    fields.Optional("minDistanceFromTarget", _step.minDistanceFromTarget);
    fields.Optional("height", _step.height);
    fields.Optional("climbingHeightReduction", _step.climbingHeightReduction);
    fields.Optional("minClimbingHeight", _step.minClimbingHeight);
}

void MimicMovement::Update()
{
    if (_target && _head) {
        _head->LookAt(_target->Position());
    }
    if (!_target || !_movementEnabled) {
        return;
    }
    const Vec3 position = Host().Position();
    // A knock-back force of 2 turns a step of 0.1 forward into 0.2 backward; at the default of 0
    // an inverted body stands still.
    const Vec3 movement = _step.Toward(position, _target->Position()) * (_movementInvert ? -_knockBackForce : 1.0f);
    Host().SetPosition(position + movement);
    // A frame without time would divide by zero.
    _velocity = Time::Delta() > 0.0f ? movement / Time::Delta() : Vec3(0.0f);
}

}
