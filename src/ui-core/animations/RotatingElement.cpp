/*
 * Turns a target by drag or by steady drift, each axis under its own `Turning` rules. While a
 * finger drags, `_rotating` holds the drift back and `_lastRotation` gathers the angles. On
 * release the target may swing on a little and then settle. The pose to return to is the one read
 * at creation.
 */
#include "ui-core/animations/RotatingElement.h"

#include "engine/animation/Tweens.h"

namespace Dustreach::UI {

using namespace Engine;

namespace {

constexpr float FollowThroughSeconds = 0.35f;
constexpr float SettleSeconds = 0.75f;

}

float RotatingElement::Turning::Drag(float angle, float change) const
{
    // Angles read back as 0..360, and limits lie either side of 0.
    const float turned = DeltaAngle(0.0f, angle) + (isAllowed ? change : 0.0f);
    // From 350 degrees, a change of 15 gives -10 + 15 = 5; a limit of 3 would cut that to 3. A
    // limit of 0 pins the axis at 0.
    return limit >= 0.0f ? std::clamp(turned, -limit, limit) : turned;
}

void RotatingElement::Describe(Fields& fields)
{
    fields.Add("target", _target);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Optional("resetAfterRelease", _resetAfterRelease);
    fields.Optional("resetAfterReleaseDelay", _resetAfterReleaseDelay).AtLeast(0.0);
    fields.Optional("allowVertical", _vertical.isAllowed);
    fields.Optional("limitVertical", _vertical.limit);
    fields.Optional("autoRotateVertical", _vertical.isAutomatic);
    fields.Optional("autoRotateVerticalSpeed", _vertical.automaticSpeed);
    fields.Optional("allowHorizontal", _horizontal.isAllowed);
    fields.Optional("limitHorizontal", _horizontal.limit);
    fields.Optional("autoRotateHorizontal", _horizontal.isAutomatic);
    fields.Optional("autoRotateHorizontalSpeed", _horizontal.automaticSpeed);
}

void RotatingElement::OnEnable()
{
    Tweens::Kill(_target);
    SetAngles(_initialRotation);
}

void RotatingElement::OnDisable()
{
    _rotating = false;
    EndActivities();
}

void RotatingElement::Update()
{
    if (RotatesByItself() && !_rotating) {
        // Unscaled, so the drift goes on while the game's time stands still.
        const float seconds = Time::UnscaledDelta();
        SetAngles(Angles() + Vec3(_vertical.Drift(seconds), _horizontal.Drift(seconds), 0.0f));
    }
}

void RotatingElement::OnBeginDrag(const PointerEvent&)
{
    _rotating = true;
    Tweens::Kill(_target);
    // Read after the kill, so the drag picks up wherever a swing was cut off. The inversion is
    // settled here for the whole drag and doesn't flip midway: a yaw of 200 inverts, one of 300
    // doesn't.
    _lastRotation = Angles();
    // Seen from behind, the same pitch tips the other way.
    _invertedYRotation = std::abs(_lastRotation.y - 180.0f) <= 90.0f;
}

void RotatingElement::OnDrag(const PointerEvent& event)
{
    const Vec2 turn = event.delta * _rotationSpeed;
    // The sum is kept here rather than read back from the target, since one rotation can be
    // written as several sets of Euler angles.
    _lastRotation.x = _vertical.Drag(_lastRotation.x, _invertedYRotation ? -turn.y : turn.y);
    _lastRotation.y = _horizontal.Drag(_lastRotation.y, -turn.x);
    _lastDelta = event.delta;
    SetAngles(_lastRotation);
}

void RotatingElement::OnEndDrag(const PointerEvent&)
{
    _rotating = false;
    Tweens::Kill(_target);
    if (_resetAfterRelease) {
        SwingBack();
    }
}

void RotatingElement::SwingBack()
{
    const Vec3 flung =
        Angles() - Vec3(_vertical.isAllowed ? _lastDelta.y : 0.0f, _horizontal.isAllowed ? _lastDelta.x : 0.0f, 0.0f);
    // An axis that drifts aims for where its drift would have taken it: at 20 degrees a second, 15
    // degrees past `flung` after 0.75 seconds. Any other returns to its initial angle.
    const Vec3 settled(_vertical.isAutomatic ? flung.x + _vertical.Drift(SettleSeconds) : _initialRotation.x,
        _horizontal.isAutomatic ? flung.y + _horizontal.Drift(SettleSeconds) : _initialRotation.y, _initialRotation.z);
    const Ease settling = RotatesByItself() ? Ease::InQuad : Ease::InOutQuad;
    Tweens::Sequence(this)
        .Targeting(_target.Get())
        .Delayed(_resetAfterReleaseDelay)
        .Append(Tweens::Rotate(this, _target, flung, FollowThroughSeconds).Eased(Ease::InSine))
        .Append(Tweens::Rotate(this, _target, settled, SettleSeconds).Eased(settling));
}

}
