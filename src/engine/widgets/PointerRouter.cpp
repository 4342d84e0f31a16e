/*
 * Listens to the input phase, takes the waiting pointer events in order and turns them into
 * handler calls. A press picks two targets, one for presses and one for drags, and both are kept
 * until the release. Moves past a threshold start the drag, and if that belongs to another object
 * than the press, the press is ended early and no click follows.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/WidgetQuery.h"

namespace Engine {

namespace {

/// How far a finger may slip during a tap, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.02f;

template <class Handler, class Argument>
void Send(const Handle<SceneObject>& target, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument)
{
    if (target) {
        for (Handler* handler : HandlersOn<Handler>(*target)) {
            Guarded([&] { (handler->*method)(argument); });
        }
    }
}

SceneObject* InteractableAt(Vec2 point)
{
    const std::optional<WidgetHit> hit = WidgetQuery::HitAt(point);
    return hit && hit->isInteractable ? hit->object : nullptr;
}

}

PointerRouter::PointerRouter()
{
    Frame::On(Phase::Input).Subscribe(this, &PointerRouter::Route);
}

void PointerRouter::Route()
{
    for (const PointerInput& input : Input::PointerEvents()) {
        // The exchange stores the new position and hands back the old one: from (10, 5) to (13, 5)
        // the delta is (3, 0).
        _event.delta = input.position - std::exchange(_event.position, input.position);
        switch (input.phase) {
        case PointerPhase::Down: Press(); break;
        case PointerPhase::Move: Move(); break;
        case PointerPhase::Up: Release(); break;
        }
    }
    if (const Vec2 notches = Input::Wheel(); notches != Vec2(0.0f)) {
        SceneObject* hovered = InteractableAt(Input::PointerPosition());
        Send(NearestWithHandler<IWheelHandler>(hovered), &IWheelHandler::OnWheel, notches);
    }
}

void PointerRouter::Press()
{
    // Keeps the position only, so that the jump from where the last touch ended doesn't count as
    // movement.
    _event = {.position = _event.position, .pressPosition = _event.position};
    SceneObject* touched = InteractableAt(_event.position);
    _pressed = NearestWithHandler<IPressHandler>(touched);
    _dragged = NearestWithHandler<IDragHandler>(touched);
    _isDragging = false;
    _hasExited = false;
    Send(_pressed, &IPressHandler::OnPointerDown, _event);
    Send(_dragged, &IDragHandler::OnPrepareDrag, _event);
}

void PointerRouter::Move()
{
    if (_event.delta == Vec2(0.0f)) {
        return;
    }
    if (_pressed && !_hasExited && !IsOverPressed()) {
        _hasExited = true;
        Send(_pressed, &IPressHandler::OnPointerExit, _event);
    }
    if (_dragged && !_isDragging && HasPassedDragThreshold()) {
        BeginDrag();
    }
    if (_isDragging) {
        Send(_dragged, &IDragHandler::OnDrag, _event);
    }
}

void PointerRouter::BeginDrag()
{
    _isDragging = true;
    Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    // A widget that takes both presses and drags keeps its press, and so may still be clicked
    // after being dragged.
    if (_pressed != _dragged) {
        Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    }
}

void PointerRouter::Release()
{
    // Decided before `OnPointerUp` goes out, since its handlers may move or hide what is under the
    // finger.
    const bool isClick = _pressed && IsOverPressed();
    Send(_pressed, &IPressHandler::OnPointerUp, _event);
    if (isClick) {
        Send(_pressed, &IPressHandler::OnPointerClick, _event);
    }
    if (std::exchange(_isDragging, false)) {
        Send(_dragged, &IDragHandler::OnEndDrag, _event);
    }
    _pressed = nullptr;
    _dragged = nullptr;
}

bool PointerRouter::IsOverPressed() const
{
    // Compares the objects that take the press, not the ones that were hit.
    return _pressed == NearestWithHandler<IPressHandler>(InteractableAt(_event.position));
}

bool PointerRouter::HasPassedDragThreshold() const
{
    // On a screen of 1080 by 1920 this is 21.6 pixels. A single handler that doesn't wait lets the
    // drag begin with the first real move.
    const float threshold = DragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    return glm::distance(_event.position, _event.pressPosition) >= threshold
        || !std::ranges::all_of(HandlersOn<IDragHandler>(*_dragged), &IDragHandler::WaitsForDragThreshold);
}

}
