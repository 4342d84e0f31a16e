/*
 * Gathers the topmost rectangles that a change can affect and lays out their subtrees in the
 * layout phase of the frame. `Request` climbs to such a root and queues it, with the dirty flag
 * barring a second entry, and `Flush` hands the queue to `Rebuild`. The whole subtree gets its
 * widths before any height, since heights may depend on them.
 */
#include "engine/widgets/LayoutPass.h"

#include "engine/widgets/LayoutGroup.h"

namespace Engine {

namespace {

/// A group that is switched off leaves its children where they stand.
bool HasPlacingGroup(const RectTransform& rect)
{
    const auto* group = rect.Host().Find<LayoutGroup>();
    return group && group->IsEnabled();
}

bool HasLayoutWork(const RectTransform& rect)
{
    const auto [fitX, fitY] = rect.GetPlacement().fit;
    return fitX != Fit::None || fitY != Fit::None || HasPlacingGroup(rect);
}

/// A change of size spreads up through every group that the rectangle is in.
RectTransform& OutermostAffected(RectTransform& rect)
{
    RectTransform* parent = rect.Parent();
    return parent && HasPlacingGroup(*parent) ? OutermostAffected(*parent) : rect;
}

}

LayoutPass::LayoutPass()
{
    Frame::On(Phase::Layout).Subscribe(this, &LayoutPass::Flush);
}

void LayoutPass::Request(RectTransform& changed)
{
    // A running rebuild goes on to everything below what it resizes.
    if (_isRebuilding) {
        return;
    }
    RectTransform& root = OutermostAffected(changed);
    if (!root._isLayoutDirty && HasLayoutWork(root)) {
        root._isLayoutDirty = true;
        _requests.emplace_back(root);
    }
}

void LayoutPass::Rebuild(RectTransform& root)
{
    // The former value is put back, so a rebuild inside another does not end the outer one's state
    // early.
    const bool wasRebuilding = std::exchange(_isRebuilding, true);
    Guarded([&] {
        Arrange(root, AxisX);
        Arrange(root, AxisY);
    });
    _isRebuilding = wasRebuilding;
}

void LayoutPass::Flush()
{
    for (const Handle<RectTransform>& root : std::exchange(_requests, {})) {
        if (root && root->_isLayoutDirty) {
            Rebuild(*root);
        }
    }
}

void LayoutPass::Arrange(RectTransform& rect, LayoutAxis axis)
{
    // Cleared on every rectangle reached, so `Flush` skips a queued root that an earlier rebuild
    // has covered.
    rect._isLayoutDirty = false;
    // A size given by a group stands, as the group has already weighed the content.
    if (const Fit fit = rect.GetPlacement().fit[axis]; fit != Fit::None && !rect._sizeInGroup) {
        const LayoutSize content = MeasureContent(rect, axis);
        rect.SetSize(axis, fit == Fit::Minimum ? content.min : content.preferred);
    }
    if (auto* group = rect.Host().Find<LayoutGroup>(); group && group->IsEnabled()) {
        group->Arrange(axis);
    }
    // Children come last, because their own groups divide the sizes just given to them.
    for (const SceneObject* object : rect.Host().Children()) {
        if (auto* child = object->Find<RectTransform>(); child && object->IsActive()) {
            Arrange(*child, axis);
        }
    }
}

}
