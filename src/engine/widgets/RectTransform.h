#pragma once

#include "engine/widgets/Placement.h"

namespace Engine {

/// The layout rectangle of a widget; "Rect" in content. It keeps its object's local position at its pivot, and follows
/// when that object is moved. Y is up, and on a screen canvas world units are pixels from the bottom left.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null when the parent object has no rectangle.
    [[nodiscard]] RectTransform* Parent() const;
    [[nodiscard]] const Placement& GetPlacement() const { return _placement; }

    [[nodiscard]] Vec2 AnchorMin() const { return _placement.anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return _placement.anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return _placement.pivot; }
    [[nodiscard]] Vec2 SizeDelta() const { return _placement.sizeDelta; }
    /// In a layout group it is measured from the group's top left corner.
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    [[nodiscard]] Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] float Width() const { return Size().x; }
    [[nodiscard]] float Height() const { return Size().y; }
    /// Gives it this size, whatever its anchors.
    void SetSize(LayoutAxis axis, float size);
    /// The size fitter: the next layout sizes that axis by what the rectangle holds.
    void SetFit(LayoutAxis axis, Fit fit);
    /// All of it at once, as content wrote it; a group that places the rectangle places it again.
    void SetPlacement(const Placement& placement);
    /// Stands by its own anchors again, where a group that is now switched off had placed it.
    void LeaveGroup();

    /// Around the pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;
    [[nodiscard]] Vec3 WorldCenter() const;
    [[nodiscard]] Rect WorldBounds() const;
    /// From the pivot, in the rectangle's own units.
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screenPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Lays out this subtree now, rather than at the end of the frame.
    void RebuildLayout();
    /// Asks for a layout at the end of the frame. Widgets do so themselves when they change.
    void MarkLayoutDirty();
    /// For layout groups: takes a span that starts this far from the parent's left or top edge.
    void PlaceInGroup(LayoutAxis axis, float start, float size);

private:
    friend class LayoutPass;

    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    template <class Change>
    void Edit(Change change);
    [[nodiscard]] Vec2 AnchorPoint() const;
    void Refresh();

    Placement _placement;
    /// The size that a layout group gave it.
    std::optional<Vec2> _sizeInGroup;
    /// The local position last given to the object; any difference is a move made by somebody else.
    Vec2 _appliedPosition{0.0f};
    Rect _appliedRect;
    Handle<RectTransform> _lastParent;
    bool _isLayoutDirty = false;
};

/// A component that has a rectangle. Content may leave the "Rect" out, and then it fills its parent.
class Widget : public Component {
public:
    void AfterRead() override { Host().GetOrAdd<RectTransform>(); }
    [[nodiscard]] RectTransform& Transform() const { return Host().GetOrAdd<RectTransform>(); }
};

}
