/*
 * Projects the followed target into screen pixels each frame, decides whether the marker sits on
 * it or at the screen's edge, and moves the marker there. Placement, edge and angle come from
 * static functions that read no members and work in pixels from the bottom left. The frame update
 * converts to and from canvas units around them. Nothing moves until a view model has been given.
 */
#include "game/ui/hud/indicators/OffScreenTargetIndicatorView.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"

namespace Dustreach::UI {

namespace {

constexpr Vec3 ScreenUp{0.0f, 1.0f, 0.0f};
constexpr Vec3 ScreenRight{1.0f, 0.0f, 0.0f};
constexpr Vec3 ScreenNormal{0.0f, 0.0f, 1.0f};
constexpr float DegreesToRadians = 0.017453292f;
constexpr double ParallelEpsilon = 1e-15;

}

void OffScreenTargetIndicatorView::Describe(Fields& fields)
{
    fields.Add("offScreenTargetIndicatorImage", _offScreenTargetIndicatorImage);
    fields.Add("iconWithFixedRotation", _iconWithFixedRotation);
    fields.Optional("onScreenTargetIndicatorImage", _onScreenTargetIndicatorImage);
}

void OffScreenTargetIndicatorView::OnCreate()
{
    _rectTransform = &Host().Get<RectTransform>();
}

void OffScreenTargetIndicatorView::Init(Ref<OffScreenTargetIndicatorViewModel> viewModel)
{
    _viewModel = std::move(viewModel);
    _isInitialized = true;
    _iconWithFixedRotation->SetSprite(_viewModel->TargetSprite());
    if (_onScreenTargetIndicatorImage) {
        _onScreenTargetIndicatorImage->SetSprite(_viewModel->TargetSprite());
    }
}

void OffScreenTargetIndicatorView::LateUpdate()
{
    if (!_isInitialized || !_viewModel || !_viewModel->Target() || !_viewModel->MainCamera()
        || !_viewModel->CanvasRectTransform()) {
        return;
    }
    const float scale = _viewModel->CanvasScaleFactor();
    // Pixels, to match the projected point: a 960 by 540 canvas at scale 2 is 1920 by 1080, and
    // the 260-unit lane becomes 520 pixels.
    const Vec2 screen = _viewModel->CanvasRectTransform()->Size() * scale;
    const Vec3 point = _viewModel->MainCamera()->WorldToScreen(_viewModel->Target()->Position());
    const Placement placement = Place(point, screen, RunPanelLane * scale);

    _offScreenTargetIndicatorImage->SetActive(!placement.isOnScreen);
    if (_onScreenTargetIndicatorImage) {
        _onScreenTargetIndicatorImage->SetEnabled(placement.isOnScreen);
    }
    if (!placement.isOnScreen) {
        _offScreenTargetIndicatorImage->SetLocalRotation(
            glm::angleAxis(placement.arrowAngle * DegreesToRadians, ScreenNormal));
        // The identity rotation, w first. It is set after the arrow has turned, so the icon stays
        // upright even when it hangs below the arrow.
        _iconWithFixedRotation->Host().SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    _rectTransform->SetAnchoredPosition(placement.position / scale);
}

OffScreenTargetIndicatorView::Placement OffScreenTargetIndicatorView::Place(
    Vec3 screenPoint, Vec2 screenSize, float topLane)
{
    // Written as a negation so that a NaN depth also counts as behind.
    const bool isBehind = !(screenPoint.z >= 0.0f);
    const float margin = SightDetectionOffset;
    if (screenPoint.y >= margin && screenPoint.x >= margin && !isBehind && screenPoint.x <= screenSize.x - margin
        && screenPoint.y <= screenSize.y - std::max(margin, topLane)) {
        return {.isOnScreen = true, .position = Vec2(screenPoint), .arrowAngle = 0.0f};
    }
    if (isBehind) {
        screenPoint = -screenPoint;
    }
    const Vec2 edge = EdgePoint(Vec2(screenPoint), screenSize, topLane);
    const Vec2 centre = screenSize / 2.0f;
    // The angle runs from the centre to the clamped edge point, so the arrow agrees with where the
    // marker is drawn.
    return {.isOnScreen = false, .position = edge, .arrowAngle = SignedAngle(ScreenUp, Vec3(edge - centre, 0.0f))};
}

Vec2 OffScreenTargetIndicatorView::EdgePoint(Vec2 point, Vec2 screenSize, float topLane)
{
    const Vec2 centre = screenSize / 2.0f;
    const Vec2 delta = point - centre;
    const Vec2 inner = centre - OutOfSightGenericOffset;
    Vec2 offset;
    // The smaller ratio tells which side the line meets first. On 1920 by 1080, inner is (810,
    // 390); a delta of (2000, 500) gives 0.405 against 0.78, so x is fixed at 810 and y becomes
    // 810 * 0.25 = 202.5. A zero delta compares infinity with infinity and goes to the top.
    if (inner.x / std::abs(delta.x) < inner.y / std::abs(delta.y)) {
        offset.x = delta.x >= 0.0f ? inner.x : -inner.x;
        offset.y = offset.x * std::tan(SignedAngle(ScreenRight, Vec3(delta, 0.0f)) * DegreesToRadians);
    } else {
        offset.y = delta.y >= 0.0f ? inner.y : -inner.y;
        offset.x = -offset.y * std::tan(SignedAngle(ScreenUp, Vec3(delta, 0.0f)) * DegreesToRadians);
    }
    float y = centre.y + offset.y;
    // Only y is clamped; x stays as it was. At a height of 1080 the generic margin allows 930, the
    // top offset 910 and a 260-pixel lane 820.
    if (y < OutOfSightBottomOffset) {
        y = OutOfSightBottomOffset;
    } else if (const float top = screenSize.y - std::max(OutOfSightTopOffset, topLane); y > top) {
        y = top;
    }
    return {centre.x + offset.x, y};
}

float OffScreenTargetIndicatorView::SignedAngle(Vec3 from, Vec3 to)
{
    const double lengths = std::sqrt(static_cast<double>(glm::dot(from, from)) * glm::dot(to, to));
    float angle = 0.0f;
    if (lengths >= ParallelEpsilon) {
        // Rounding can push the quotient just past 1, where acos gives NaN.
        const double cosine = std::clamp(glm::dot(from, to) / lengths, -1.0, 1.0);
        angle = static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
    }
    // The z of the cross product gives the side: from up to right it is -1, hence -90 degrees.
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

}
