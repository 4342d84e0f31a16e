#pragma once

#include "engine/platform/Input.h"
#include "engine/widgets/RectTransform.h"
#include "framework/screen/Direction.h"

namespace Orvo {

/// Turns the finger's movement into swipes. Its owner calls `Update` once a frame.
class SwipeController {
public:
    static constexpr float SwipeThreshold = 0.0f;

    /// Otherwise every move of the finger is a swipe of its own.
    explicit SwipeController(bool detectSwipeAfterRelease)
        : _detectSwipeAfterRelease(detectSwipeAfterRelease)
    {
    }

    /// With the signed distance in pixels. An exact diagonal is no swipe.
    Engine::Event<UICore::Direction, float> Swiped;

    /// Only touches that start inside it count.
    void SetDetectionArea(Engine::Handle<Engine::RectTransform> area) { _detectionArea = std::move(area); }
    void Update();

    /// How often this frame has looked for a swipe, whether or not it found one.
    [[nodiscard]] int SwipesCount() const { return _swipesCount; }
    [[nodiscard]] float GetVerticalMoveValue() const { return std::abs(Movement().y); }
    [[nodiscard]] float GetHorizontalMoveValue() const { return std::abs(Movement().x); }

private:
    [[nodiscard]] Engine::Vec2 Movement() const { return _finalFingerPosition - _initialFingerPosition; }
    void Process(const Engine::PointerInput& touch);
    void DetectSwipe();
    void Swipe(UICore::Direction direction, float distance);

    bool _detectSwipeAfterRelease;
    Engine::Handle<Engine::RectTransform> _detectionArea;
    /// Nothing while no finger is down: a mouse also moves then.
    std::optional<Engine::Vec2> _touchStart;
    Engine::Vec2 _initialFingerPosition;
    Engine::Vec2 _finalFingerPosition;
    int _swipesCount = 0;
};

}
