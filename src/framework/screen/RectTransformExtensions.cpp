/*
 * Copies one rectangle's layout to another, stretches a rectangle over its anchors, and tells
 * where a rectangle lies in whole pixels and whether a camera sees an object. The functions keep
 * no state between calls.
 */
#include "framework/screen/RectTransformExtensions.h"

#include "engine/render/Camera.h"

namespace Orvo {

using namespace Engine;

void Set(RectTransform& rectTransform, const RectTransform& copyFrom)
{
    rectTransform.SetPivot(copyFrom.Pivot());
    rectTransform.SetAnchors(copyFrom.AnchorMin(), copyFrom.AnchorMax());
    rectTransform.SetAnchoredPosition(copyFrom.AnchoredPosition());
    rectTransform.SetSizeDelta(copyFrom.SizeDelta());
    // An anchored position depends on the parent, so under another parent it gives another place.
    // Setting the world position last settles it.
    rectTransform.Host().SetPosition(copyFrom.Host().Position());
}

void MakeFullScreen(RectTransform& rectTransform)
{
    rectTransform.SetOffsets({}, {});
    rectTransform.SetPivot(Vec2(0.5f));
    rectTransform.SetAnchoredPosition({});
}

void TryMakeFullScreen(SceneObject& object)
{
    if (auto* rectTransform = object.Find<RectTransform>()) {
        MakeFullScreen(*rectTransform);
    }
}

Rect GetScreenSpaceRect(const RectTransform& rectTransform)
{
    const auto toPixel = [](Vec2 point) { return Vec2(RoundToInt(point.x), RoundToInt(point.y)); };
    const Rect bounds = rectTransform.WorldBounds();
    return {toPixel(bounds.min), toPixel(bounds.max)};
}

bool IsOnScreen(const SceneObject& object, const Camera& camera)
{
    // The camera tests a volume, so the position is given a tiny box around it.
    constexpr Vec3 halfSize(0.01f);
    return camera.Sees(Bounds::Around(object.Position(), halfSize));
}

}
