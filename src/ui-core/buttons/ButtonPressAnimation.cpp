/*
 * Scales one object between its pressed and usual size, with a single tween that each new request
 * replaces.
 */
#include "ui-core/buttons/ButtonPressAnimation.h"

#include "engine/animation/Tweens.h"

namespace Orvo::UI {

using namespace Engine;

void ButtonPressAnimation::PlayForward()
{
    // An empty lambda rather than a null function, because `ResizeTo` may call it directly and
    // calling an empty `std::function` throws.
    ResizeTo(PressedButtonScale, [] {});
}

void ButtonPressAnimation::PlayBackwards(const std::function<void()>& callback)
{
    ResizeTo(DefaultButtonScale, callback);
}

void ButtonPressAnimation::Reset()
{
    _animation.Kill();
    if (_resizingTransform) {
        _resizingTransform->SetLocalScale(DefaultButtonScale);
    }
}

void ButtonPressAnimation::ResizeTo(float scale, const std::function<void()>& callback)
{
    _animation.Kill();
    // No tween is started at time scale 0; the caller still gets its callback, before this
    // returns.
    if (Time::Scale() == 0.0f) {
        _resizingTransform->SetLocalScale(scale);
        callback();
        return;
    }
    _animation = Tweens::Scale(this, _resizingTransform, scale, ResizeAnimationDuration)
                     .Eased(Ease::OutBack)
                     .OnComplete(callback);
}

}
