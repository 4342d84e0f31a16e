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

std::optional<OffScreenTargetIndicatorView::Placement> OffScreenTargetIndicatorView::Follow()
{
    if (!_isInitialized || !_viewModel || !_viewModel->Target() || !_viewModel->MainCamera()
        || !_viewModel->CanvasRectTransform()) {
        return std::nullopt;
    }
    const Vec3 point = _viewModel->MainCamera()->WorldToScreen(_viewModel->Target()->Position());
    const Placement placement = Place(point, ScreenSize(), PixelsPerUnit());

    _offScreenTargetIndicatorImage->SetActive(!placement.isOnScreen);
    if (_onScreenTargetIndicatorImage) {
        _onScreenTargetIndicatorImage->SetEnabled(placement.isOnScreen);
    }
    if (!placement.isOnScreen) {
        _offScreenTargetIndicatorImage->SetLocalRotation(
            glm::angleAxis(placement.arrowAngle * DegreesToRadians, ScreenNormal));
        _iconWithFixedRotation->Host().SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return placement;
}

void OffScreenTargetIndicatorView::MoveTo(Vec2 position)
{
    _rectTransform->SetAnchoredPosition(position / PixelsPerUnit());
}

Vec2 OffScreenTargetIndicatorView::ScreenSize() const
{
    return _viewModel->CanvasRectTransform()->Size() * PixelsPerUnit();
}

float OffScreenTargetIndicatorView::PixelsPerUnit() const
{
    return _viewModel->CanvasScaleFactor();
}

OffScreenTargetIndicatorView::Placement OffScreenTargetIndicatorView::Place(
    Vec3 screenPoint, Vec2 screenSize, float pixelsPerUnit)
{
    const bool isBehind = !(screenPoint.z >= 0.0f);
    const float margin = SightDetectionOffset * pixelsPerUnit;
    if (screenPoint.y >= margin && screenPoint.x >= margin && !isBehind && screenPoint.x <= screenSize.x - margin
        && screenPoint.y <= screenSize.y - margin) {
        return {.isOnScreen = true, .position = Vec2(screenPoint), .arrowAngle = 0.0f};
    }
    if (isBehind) {
        screenPoint = -screenPoint;
    }
    const Vec2 edge = EdgePoint(Vec2(screenPoint), screenSize, pixelsPerUnit);
    const Vec2 centre = screenSize / 2.0f;
    return {.isOnScreen = false, .position = edge, .arrowAngle = SignedAngle(ScreenUp, Vec3(edge - centre, 0.0f))};
}

Vec2 OffScreenTargetIndicatorView::EdgePoint(Vec2 point, Vec2 screenSize, float pixelsPerUnit)
{
    const Vec2 centre = screenSize / 2.0f;
    const Vec2 delta = point - centre;
    const Vec2 inner = centre - OutOfSightGenericOffset * pixelsPerUnit;
    Vec2 offset;
    if (inner.x / std::abs(delta.x) < inner.y / std::abs(delta.y)) {
        offset.x = delta.x >= 0.0f ? inner.x : -inner.x;
        offset.y = offset.x * std::tan(SignedAngle(ScreenRight, Vec3(delta, 0.0f)) * DegreesToRadians);
    } else {
        offset.y = delta.y >= 0.0f ? inner.y : -inner.y;
        offset.x = -offset.y * std::tan(SignedAngle(ScreenUp, Vec3(delta, 0.0f)) * DegreesToRadians);
    }
    return {centre.x + offset.x, ClampedHeight(centre.y + offset.y, screenSize.y, pixelsPerUnit)};
}

void OffScreenTargetIndicatorView::Spread(std::span<Vec2> positions, Vec2 screenSize, float pixelsPerUnit)
{
    constexpr int passes = 8;
    const float spacing = EdgeSpacing * pixelsPerUnit;
    const float left = OutOfSightGenericOffset * pixelsPerUnit;
    const float right = screenSize.x - left;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t first = 0; first < positions.size(); ++first) {
            for (std::size_t second = first + 1; second < positions.size(); ++second) {
                const Vec2 apart = positions[second] - positions[first];
                const float distance = glm::length(apart);
                if (distance >= spacing) {
                    continue;
                }
                // Two in the same place part along the side they stand on.
                const bool isOnASide =
                    std::abs(positions[first].x - left) < 1.0f || std::abs(positions[first].x - right) < 1.0f;
                const Vec2 along = distance > 0.01f ? apart / distance : (isOnASide ? Vec2(0, 1) : Vec2(1, 0));
                const Vec2 push = along * ((spacing - distance) / 2.0f);
                positions[first] -= push;
                positions[second] += push;
            }
        }
        for (Vec2& position : positions) {
            position.x = std::clamp(position.x, left, std::max(left, right));
            position.y = ClampedHeight(position.y, screenSize.y, pixelsPerUnit);
        }
    }
}

float OffScreenTargetIndicatorView::ClampedHeight(float y, float screenHeight, float pixelsPerUnit)
{
    const float bottom = OutOfSightBottomOffset * pixelsPerUnit;
    const float top = screenHeight - OutOfSightTopOffset * pixelsPerUnit;
    if (y < bottom) {
        return bottom;
    }
    return y > top ? top : y;
}

float OffScreenTargetIndicatorView::SignedAngle(Vec3 from, Vec3 to)
{
    const double lengths = std::sqrt(static_cast<double>(glm::dot(from, from)) * glm::dot(to, to));
    float angle = 0.0f;
    if (lengths >= ParallelEpsilon) {
        const double cosine = std::clamp(glm::dot(from, to) / lengths, -1.0, 1.0);
        angle = static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
    }
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

}
