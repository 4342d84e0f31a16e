#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
}

namespace Dustreach::UI {

/// A joystick that appears wherever the finger goes down on its rectangle.
class FloatingJoystick final : public Widget, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    Event<> PointerDown;

    /// From 0 to 1 long.
    [[nodiscard]] Vec2 Direction() const { return _direction; }
    void Reset();

private:
    void OnCreate() override;
    // A window that covers the HUD takes the finger's release with it.
    void OnDisable() override { Reset(); }
    [[nodiscard]] bool WaitsForDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Reset(); }
    void Deflect(Vec2 offset);

    Handle<RectTransform> _handle;
    Handle<SceneObject> _handleRoot;
    Handle<Image> _directionIndicator;
    float _movementRange = 50.0f;
    Vec2 _startPosition{0.0f};
    Vec2 _pointerDownPosition{0.0f};
    Vec2 _direction{0.0f};
};

}
