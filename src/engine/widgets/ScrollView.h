#pragma once

#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {

/// Moves its content inside that content's parent, the viewport, by finger and wheel. It coasts, and springs back from
/// beyond its ends, on the unscaled clock.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler, public ILayoutContent {
public:
    void Describe(Fields& fields) override;
    /// Along the axes that scroll, as large as the content with the viewport's margins, so that a size fitter with a
    /// largest size stops it there.
    [[nodiscard]] LayoutSize Measure(LayoutAxis axis) const override;

    /// The content has moved, with the new normalized position.
    Event<Vec2> Scrolled;

    [[nodiscard]] RectTransform& GetContent() const { return *_content; }
    [[nodiscard]] RectTransform& Viewport() const { return *_content->Parent(); }
    [[nodiscard]] bool Scrolls(LayoutAxis axis) const { return _scrolls[axis]; }
    void SetScrolls(LayoutAxis axis, bool scrolls) { _scrolls[axis] = scrolls; }

    /// 0 shows the content's left or bottom end and 1 its right or top end; it is beyond those while overstretched.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    /// Sets the axes that scroll, and stops the coasting.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(LayoutAxis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(AxisY, 1.0f); }
    void StopMovement() { _velocity = Vec2(0.0f); }
    /// A clamped view stops at its ends; an elastic one may be pulled past them, and springs back.
    void SetElastic(bool isElastic) { _isElastic = isElastic; }

    void OnPrepareDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    void OnWheel(Vec2 notches) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    /// The anchored positions between which the content covers the viewport.
    [[nodiscard]] Rect Travel() const;
    void Coast(float seconds);

    Handle<RectTransform> _content;
    std::array<bool, 2> _scrolls{false, true};
    bool _isElastic = true;
    bool _hasInertia = true;
    bool _isDragging = false;
    /// From the finger to the content's position, in the viewport's units.
    Vec2 _grip{0.0f};
    Vec2 _velocity{0.0f};
    Vec2 _lastPosition{0.0f};
};

}
