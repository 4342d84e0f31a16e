/*
 * Turns a press and drag into a direction: the press shows the handle's root under the finger, the
 * drag deflects the handle from that point, and Reset hides it and zeroes the direction.
 */
#include "game/ui/hud/FloatingJoystick.h"

#include "engine/widgets/Image.h"

namespace Dustreach::UI {

void FloatingJoystick::Describe(Fields& fields)
{
    fields.Add("handle", _handle);
    fields.Add("handleRoot", _handleRoot);
    fields.Add("directionIndicator", _directionIndicator);
    fields.Optional("movementRange", _movementRange).AtLeast(1.0f);
}

void FloatingJoystick::OnCreate()
{
    // Read before Reset, which places the handle relative to it.
    _startPosition = _handle->AnchoredPosition();
    Reset();
}

void FloatingJoystick::Reset()
{
    _direction = Vec2(0.0f);
    if (_handleRoot && _handle && _directionIndicator) {
        _handleRoot->SetActive(false);
        Deflect(Vec2(0.0f));
    }
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event)
{
    _pointerDownPosition = Transform().ScreenToLocal(event.position);
    _handleRoot->SetActive(true);
    _handleRoot->SetLocalPosition(Vec3(_pointerDownPosition, 0.0f));
    PointerDown.Raise();
}

void FloatingJoystick::OnDrag(const PointerEvent& event)
{
    const Vec2 offset = Transform().ScreenToLocal(event.position) - _pointerDownPosition;
    const float length = glm::length(offset);
    // With a range of 50, a drag of (60, 80) is 100 long and shrinks to (30, 40), so the direction
    // becomes (0.6, 0.8).
    Deflect(length > _movementRange ? offset * (_movementRange / length) : offset);
}

void FloatingJoystick::Deflect(Vec2 offset)
{
    _handle->SetAnchoredPosition(_startPosition + offset);
    _direction = offset / _movementRange;

    // x goes in first, so the angle runs from straight up: (1, 0) gives -90 degrees.
    const float degrees = -glm::degrees(std::atan2(_direction.x, _direction.y));
    _directionIndicator->Host().SetLocalRotation(FromEuler({0.0f, 0.0f, degrees}));
    _directionIndicator->SetAlpha(Clamp01(std::abs(_direction.x) + std::abs(_direction.y)));
}

}
