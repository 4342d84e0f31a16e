#pragma once

#include "engine/widgets/Pointer.h"

namespace Engine {

/// Turns the finger's raw downs, moves and ups into calls of the widgets' pointer handlers.
class PointerRouter final : public Object {
public:
    PointerRouter();

private:
    void Route();
    void Press();
    void Move();
    void Release();
    void BeginDrag();
    [[nodiscard]] bool IsOverPressed() const;
    [[nodiscard]] bool HasPassedDragThreshold() const;

    PointerEvent _event;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
    bool _isDragging = false;
    bool _hasExited = false;
};

}
