#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The finger, in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0.0f};
    /// Since the previous event.
    Vec2 delta{0.0f};
    Vec2 pressPosition{0.0f};
};

// A widget that implements one of these takes input on its rectangle. What a touch hits passes it on to the nearest
// object, itself included, that has an enabled handler of each kind; all such handlers on that object hear it.
// A release brings up, then click, then end of drag.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when another object takes the gesture over as a drag; there is then no click.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger was lifted over the object that it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger slid off while it was down.
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// False for what must follow the first pixel, like a joystick; otherwise a small slip is still a tap.
    [[nodiscard]] virtual bool WaitsForDragThreshold() const { return true; }
    /// The finger went down, and a drag may follow.
    virtual void OnPrepareDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// The enabled handlers of one kind on an object, in order.
template <class Handler>
[[nodiscard]] std::vector<Handler*> HandlersOn(const SceneObject& object)
{
    std::vector<Handler*> handlers;
    for (const Ref<Component>& component : object.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsActiveAndEnabled()) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

/// The nearest object with such a handler, from this one up; null when there is none.
template <class Handler>
[[nodiscard]] SceneObject* NearestWithHandler(SceneObject* object)
{
    while (object && HandlersOn<Handler>(*object).empty()) {
        object = object->Parent();
    }
    return object;
}

}
