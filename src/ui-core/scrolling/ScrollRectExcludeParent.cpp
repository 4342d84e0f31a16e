/*
 * Decides at the start of a drag whether this view or the handlers above it get the gesture, and
 * keeps to that until the drag ends. Drags handled here finish with a swipe report.
 */
#include "ui-core/scrolling/ScrollRectExcludeParent.h"

namespace Dustreach::UI {

using namespace Engine;

void ScrollRectExcludeParent::OnPrepareDrag(const PointerEvent& event)
{
    // The direction is not judged until the drag begins, so both sides are prepared.
    DoForParents(&IDragHandler::OnPrepareDrag, event);
    ScrollView::OnPrepareDrag(event);
}

void ScrollRectExcludeParent::OnBeginDrag(const PointerEvent& event)
{
    _isRouteToParent = IsRouteToParent(event.delta);
    if (_isRouteToParent) {
        DoForParents(&IDragHandler::OnBeginDrag, event);
    } else {
        _normalPosBeforeDrag = NormalizedPosition().x;
        ScrollView::OnBeginDrag(event);
    }
}

void ScrollRectExcludeParent::OnDrag(const PointerEvent& event)
{
    if (_isRouteToParent) {
        DoForParents(&IDragHandler::OnDrag, event);
    } else {
        ScrollView::OnDrag(event);
    }
}

void ScrollRectExcludeParent::OnEndDrag(const PointerEvent& event)
{
    if (std::exchange(_isRouteToParent, false)) {
        DoForParents(&IDragHandler::OnEndDrag, event);
    } else {
        ScrollView::OnEndDrag(event);
        ReportSwipe();
    }
}

void ScrollRectExcludeParent::DoForParents(DragStep step, const PointerEvent& event) const
{
    for (const SceneObject* parent = Host().Parent(); parent; parent = parent->Parent()) {
        // Handlers on every ancestor are called, not just those on the nearest.
        for (IDragHandler* handler : HandlersOn<IDragHandler>(*parent)) {
            (handler->*step)(event);
        }
    }
}

bool ScrollRectExcludeParent::IsRouteToParent(Vec2 delta) const
{
    const Vec2 length = glm::abs(delta);
    // A mostly sideways delta goes up if this view does not scroll on X; an exact diagonal stays
    // here.
    return (length.x > length.y && !Scrolls(AxisX)) || (length.x < length.y && !Scrolls(AxisY));
}

void ScrollRectExcludeParent::ReportSwipe() const
{
    const float position = NormalizedPosition().x;
    // Content pulled past either end reports nothing, not even a cancelled swipe.
    if (position < 0.0f || position > 1.0f) {
        return;
    }
    // Left and right refer to the scroll position: a growing one counts as right.
    const float moved = position - _normalPosBeforeDrag;
    if (std::abs(moved) <= SwipeThreshold) {
        SwipeCanceled.Raise();
    } else if (moved < 0.0f) {
        SwipedLeft.Raise();
    } else {
        SwipedRight.Raise();
    }
}

}
