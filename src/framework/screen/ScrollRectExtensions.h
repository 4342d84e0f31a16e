#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/ScrollView.h"

/// Brings a point or an item of a scroll view's content to the middle of its viewport, as far as it can scroll.
/// Points are measured from the content's bottom left corner, and a speed is in whole scroll ranges a second.
namespace Orvo {

/// An axis that doesn't scroll, or whose content fits, keeps its position.
[[nodiscard]] Engine::Vec2 CalculateFocusedScrollPosition(
    const Engine::ScrollView& scrollView, Engine::Vec2 focusPoint);
[[nodiscard]] Engine::Vec2 CalculateFocusedScrollPosition(
    const Engine::ScrollView& scrollView, const Engine::RectTransform& item);

void FocusAtPoint(Engine::ScrollView& scrollView, Engine::Vec2 focusPoint);
void FocusOnItem(Engine::ScrollView& scrollView, const Engine::RectTransform& item);

// These tweens belong to the scroll view.
Engine::Tween FocusAtPointAsync(
    Engine::ScrollView& scrollView, Engine::Vec2 focusPoint, float speed, float maxDuration);
/// With `scaleItem`, the item gives a little jolt on arrival.
Engine::Tween FocusOnItemAsync(Engine::ScrollView& scrollView, Engine::RectTransform& item, float speed,
    float maxDuration, bool scaleItem = false);
/// Overshoots a little, and settles.
Engine::Tween InterpolateScrollPosition(Engine::ScrollView& scrollView, Engine::Vec2 target, float speed,
    float maxDuration, std::function<void()> onCompleteAction = {});

}
