/*
 * Works out a rectangle's size and its object's local position from anchors, pivot and size delta,
 * or from the span that a layout group gave it. Changes end in `Refresh`, which moves the object
 * and, when the rectangle itself has changed, asks for a layout and refreshes the children, so a
 * new size runs down the tree until it makes no difference. Moves made on the object directly are
 * found by comparing its local position with the one last applied.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/widgets/LayoutPass.h"

namespace Engine {

namespace {

constexpr Vec2 TopLeft{0.0f, 1.0f};

}

void RectTransform::Describe(Fields& fields)
{
    fields.Optional("place", _placement);
    fields.Cloned(_appliedPosition);
}

RectTransform* RectTransform::Parent() const
{
    const SceneObject* parent = Host().Parent();
    return parent ? parent->Find<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchoredPosition() const
{
    // Placed at 10 with 110 applied, an object that has since been moved to 115 answers 15.
    return _placement.position + (Vec2(Host().LocalPosition()) - _appliedPosition);
}

template <class Change>
void RectTransform::Edit(Change change)
{
    // Setting what is already there costs no refresh and asks for no layout.
    const Placement before = _placement;
    change(_placement);
    if (_placement != before) {
        _placement.isDefault = false;
        Refresh();
        MarkLayoutDirty();
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    Edit([&](Placement& placement) {
        placement.anchorMin = min;
        placement.anchorMax = max;
    });
}

void RectTransform::SetPivot(Vec2 pivot)
{
    Edit([&](Placement& placement) { placement.pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    Edit([&](Placement& placement) { placement.sizeDelta = sizeDelta; });
}

void RectTransform::SetFit(LayoutAxis axis, Fit fit)
{
    Edit([&](Placement& placement) { placement.fit[axis] = fit; });
}

void RectTransform::SetPlacement(const Placement& placement)
{
    // Counts any outside move as applied, or `Refresh` would add it to the new position.
    _appliedPosition = Host().LocalPosition();
    _placement = placement;
    Refresh();
    MarkLayoutDirty();
}

void RectTransform::LeaveGroup()
{
    if (std::exchange(_sizeInGroup, std::nullopt)) {
        Refresh();
        MarkLayoutDirty();
    }
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    _appliedPosition = Host().LocalPosition();
    _placement.position = position;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // From 10 to 110 with the pivot at 0.5, the size delta is 100 and the position 60.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Vec2 RectTransform::Size() const
{
    if (_sizeInGroup) {
        return *_sizeInGroup;
    }
    // Only a stretched rectangle depends on its parent: anchors 0 and 1 in a parent of 300, with a
    // size delta of -20, give 280.
    const Vec2 stretch = AnchorMax() - AnchorMin();
    const RectTransform* parent = stretch != Vec2(0.0f) ? Parent() : nullptr;
    return parent ? SizeDelta() + parent->Size() * stretch : SizeDelta();
}

void RectTransform::SetSize(LayoutAxis axis, float size)
{
    // The reverse of `Size`: for 200 in a parent of 300 with anchors 0 and 0.5, the delta becomes
    // 50. While a group's size is set, `Size` goes on answering that one.
    const RectTransform* parent = Parent();
    const float stretched = parent ? parent->Size()[axis] * (AnchorMax() - AnchorMin())[axis] : 0.0f;
    Edit([&](Placement& placement) { placement.sizeDelta[axis] = size - stretched; });
}

Rect RectTransform::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with the pivot at 0.25 runs from -25 to 75.
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const auto [min, max] = LocalRect();
    const auto corner = [this](float x, float y) { return Host().TransformPoint({x, y, 0.0f}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Vec3 RectTransform::WorldCenter() const
{
    return Host().TransformPoint(Vec3(LocalRect().Center(), 0.0f));
}

Rect RectTransform::WorldBounds() const
{
    const std::array<Vec3, 4> corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) {
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    // Inverted in the plane only, since widgets are often scaled to nothing in depth.
    const Mat4& world = Host().WorldMatrix();
    return glm::inverse(glm::mat2(Vec2(world[0]), Vec2(world[1]))) * (screenPoint - Vec2(world[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const
{
    return LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::RebuildLayout()
{
    LayoutPass::Get().Rebuild(*this);
}

void RectTransform::MarkLayoutDirty()
{
    if (Host().IsActiveInHierarchy()) {
        LayoutPass::Get().Request(*this);
    }
}

void RectTransform::PlaceInGroup(LayoutAxis axis, float start, float size)
{
    // Starts from the present size, so that the other axis keeps its own until the group places
    // that too.
    if (!_sizeInGroup) {
        _sizeInGroup = Size();
    }
    (*_sizeInGroup)[axis] = size;
    Vec2 position = AnchoredPosition();
    // Y is up while the start counts downwards: start 10, size 40 and pivot 0.5 give 30 across,
    // but -30 down.
    position[axis] = axis == AxisX ? start + size * Pivot().x : -start - size * (1.0f - Pivot().y);
    SetAnchoredPosition(position);
}

void RectTransform::OnEnable()
{
    _lastParent = Parent();
    Refresh();
    MarkLayoutDirty();
}

void RectTransform::OnDisable()
{
    // Remembered from `OnEnable`, because by now the object may already hang under another parent.
    if (_lastParent) {
        _lastParent->MarkLayoutDirty();
    }
}

void RectTransform::OnHierarchyChanged()
{
    if (_lastParent == Parent()) {
        MarkLayoutDirty();
        return;
    }
    // Must run while `_lastParent` is still the old parent, which has to close the gap; `OnEnable`
    // then stores the new one.
    OnDisable();
    // Cleared before `AnchorPoint` is asked, which would otherwise answer with the new parent's
    // top left corner.
    _sizeInGroup.reset();
    // An object that kept its world pose stays where it is; one that kept its local pose goes by its anchors.
    if (const Vec2 position = Host().LocalPosition(); position != _appliedPosition) {
        _placement.position = position - AnchorPoint();
        _appliedPosition = position;
    }
    OnEnable();
}

Vec2 RectTransform::AnchorPoint() const
{
    const RectTransform* parent = Parent();
    // The point between the anchors that the pivot goes by: anchors 0.2 and 0.6 with the pivot at
    // 0.5 give 0.4 of the parent.
    const Vec2 share = _sizeInGroup ? TopLeft : glm::mix(AnchorMin(), AnchorMax(), Pivot());
    return parent ? parent->LocalRect().At(share) : Vec2(0.0f);
}

void RectTransform::Refresh()
{
    // Takes in an outside move first, since the next line overwrites the position it is measured
    // from.
    _placement.position = AnchoredPosition();
    _appliedPosition = AnchorPoint() + _placement.position;
    if (Vec2(Host().LocalPosition()) != _appliedPosition) {
        Host().SetLocalPosition(Vec3(_appliedPosition, Host().LocalPosition().z));
    }

    const Rect rect = LocalRect();
    // A mere move leaves the local rectangle alone, so it stops here and the children, placed
    // relative to this object, need nothing.
    if (std::exchange(_appliedRect, rect) == rect) {
        return;
    }
    MarkLayoutDirty();
    for (int index = 0; index < Host().ChildCount(); ++index) {
        if (auto* child = Host().Child(index).Find<RectTransform>()) {
            child->Refresh();
        }
    }
}

}
