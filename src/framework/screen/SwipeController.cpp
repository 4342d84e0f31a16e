/*
 * Follows a touch from press to release and raises Swiped with the main direction and signed
 * distance of its movement. A press sets all three positions, later events move the final one, and
 * a swipe moves the initial one up to it. One set of positions serves every pointer event.
 */
#include "framework/screen/SwipeController.h"

namespace Orvo {

using namespace Engine;
using UICore::Direction;

void SwipeController::Update()
{
    _swipesCount = 0;
    for (const PointerInput& touch : Input::PointerEvents()) {
        Process(touch);
    }
}

void SwipeController::Process(const PointerInput& touch)
{
    if (touch.phase == PointerPhase::Down) {
        _touchStart = _initialFingerPosition = _finalFingerPosition = touch.position;
        return;
    }
    const bool isReleased = touch.phase == PointerPhase::Up;
    if (_touchStart && (isReleased || !_detectSwipeAfterRelease)) {
        _finalFingerPosition = touch.position;
        DetectSwipe();
    }
    if (isReleased) {
        _touchStart.reset();
    }
}

void SwipeController::DetectSwipe()
{
    // The area is tested against the press itself, since the initial position moves on with each
    // swipe.
    if (_detectionArea && !_detectionArea->ContainsScreenPoint(*_touchStart)) {
        return;
    }
    const Vec2 movement = Movement();
    // The longer axis wins: a movement of (3, -5) is Down with -5.
    if (GetVerticalMoveValue() > std::max(SwipeThreshold, GetHorizontalMoveValue())) {
        Swipe(movement.y > 0.0f ? Direction::Up : Direction::Down, movement.y);
    } else if (GetHorizontalMoveValue() > std::max(SwipeThreshold, GetVerticalMoveValue())) {
        Swipe(movement.x > 0.0f ? Direction::Right : Direction::Left, movement.x);
    }
    ++_swipesCount;
}

void SwipeController::Swipe(Direction direction, float distance)
{
    Swiped.Raise(direction, distance);
    // The next swipe of this touch measures only what comes after this one. Movement that gave no
    // swipe stays and adds to the next.
    _initialFingerPosition = _finalFingerPosition;
}

}
