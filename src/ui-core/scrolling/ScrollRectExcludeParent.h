#pragma once

#include "engine/widgets/ScrollView.h"

namespace Dustreach::UI {

/// A scroll view for use inside another: a drag along an axis that it does not scroll goes to the drag handlers above
/// it.
class ScrollRectExcludeParent final : public Engine::ScrollView {
public:
    /// A share of the horizontal range.
    static constexpr float SwipeThreshold = 0.035f;

    /// A drag of its own ended within range, having moved towards the content's start, its end, or hardly at all.
    Engine::Event<> SwipedLeft;
    Engine::Event<> SwipedRight;
    Engine::Event<> SwipeCanceled;

    void OnPrepareDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    using DragStep = void (Engine::IDragHandler::*)(const Engine::PointerEvent&);

    void DoForParents(DragStep step, const Engine::PointerEvent& event) const;
    [[nodiscard]] bool IsRouteToParent(Engine::Vec2 delta) const;
    void ReportSwipe() const;

    bool _isRouteToParent = false;
    float _normalPosBeforeDrag = 0.0f;
};

}
