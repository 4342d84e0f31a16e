/*
 * Works out the normalized scroll position that centres a point or an item, then either jumps
 * there or tweens to it. The item versions turn the item's centre into a content point and share
 * the calculation for points. Both async versions end in InterpolateScrollPosition, which sets the
 * duration and lands on the exact target.
 */
#include "framework/screen/ScrollRectExtensions.h"

#include "engine/widgets/WidgetTweens.h"

namespace Orvo {

using namespace Engine;

namespace {

void Jolt(RectTransform& item)
{
    constexpr float strength = 0.05f;
    constexpr float seconds = 0.5f;
    constexpr int vibrato = 1;
    constexpr float elasticity = 0.1f;
    // A jolt that starts during an earlier one would otherwise take the half-punched scale as its
    // base.
    item.Host().SetLocalScale(1.0f);
    Tweens::Punch(&item, Tweens::ScaleOf(item.Host()), strength, seconds, vibrato, elasticity);
}

}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint)
{
    const RectTransform& content = scrollView.GetContent();
    const Vec2 scale = content.Host().LocalScale();
    const Vec2 viewport = scrollView.Viewport().Size();
    // How far the content can move: its scaled size less the viewport. It is zero or negative when
    // the content fits, and the check below then also avoids dividing by zero.
    const Vec2 range = content.Size() * scale - viewport;

    Vec2 position = scrollView.NormalizedPosition();
    for (const LayoutAxis axis : {AxisX, AxisY}) {
        if (scrollView.Scrolls(axis) && range[axis] > 0.0f) {
            // With content 1000 wide at scale 1 and a viewport of 400, the range is 600. Point 500
            // gives (500 - 200) / 600 = 0.5, while point 100 gives a negative value and is held at
            // 0, the edge.
            position[axis] = Clamp01((focusPoint[axis] * scale[axis] - viewport[axis] / 2.0f) / range[axis]);
        }
    }
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item)
{
    const RectTransform& content = scrollView.GetContent();
    // The local point is measured from the content's pivot, and adding size times pivot moves the
    // origin to the bottom left corner. With width 1000 and pivot 0.5, -200 becomes 300.
    const Vec2 fromPivot = content.Host().InverseTransformPoint(item.WorldCenter());
    return CalculateFocusedScrollPosition(scrollView, fromPivot + content.Size() * content.Pivot());
}

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint)
{
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(ScrollView& scrollView, const RectTransform& item)
{
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Tween FocusAtPointAsync(ScrollView& scrollView, Vec2 focusPoint, float speed, float maxDuration)
{
    return InterpolateScrollPosition(
        scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed, maxDuration);
}

Tween FocusOnItemAsync(ScrollView& scrollView, RectTransform& item, float speed, float maxDuration, bool scaleItem)
{
    // The item may be destroyed while the view is still scrolling, so a handle is kept and tested
    // on arrival.
    const auto onArrival = [scaleItem, arrived = Handle<RectTransform>(item)] {
        if (scaleItem && arrived) {
            Jolt(*arrived);
        }
    };
    return InterpolateScrollPosition(
        scrollView, CalculateFocusedScrollPosition(scrollView, item), speed, maxDuration, onArrival);
}

Tween InterpolateScrollPosition(
    ScrollView& scrollView, Vec2 target, float speed, float maxDuration, std::function<void()> onCompleteAction)
{
    // A distance of 0.5 at speed 2 takes 0.25 seconds, unless maxDuration is shorter. The speed
    // must not be zero.
    const float seconds = std::min(maxDuration, glm::distance(scrollView.NormalizedPosition(), target) / speed);
    return Tweens::To(&scrollView, Tweens::ScrollPositionOf(&scrollView), target, seconds)
        .Eased(Ease::OutBack)
        .OnComplete([&scrollView, target, action = std::move(onCompleteAction)] {
            // The exact target is set before the action runs, so the action finds the view at its
            // final place.
            scrollView.SetNormalizedPosition(target);
            if (action) {
                action();
            }
        });
}

}
