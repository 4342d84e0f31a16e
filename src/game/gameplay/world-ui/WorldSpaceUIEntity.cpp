/*
 * Fades an entity in and out with a single tween, guarded by two flags so that repeated calls do
 * not restart it. The end of hiding raises the event on which the model takes the entity back into
 * its pool.
 */
#include "game/gameplay/world-ui/WorldSpaceUIEntity.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::Gameplay {

namespace {
constexpr float FadeInSeconds = 0.7f;
constexpr float FadeOutSeconds = 0.5f;
}

void WorldSpaceUIEntity::Show(float lifetimeEnd)
{
    _lifetimeEnd = lifetimeEnd;
    _isHiding = false;
    // Only the first call since the last Hide starts the animation.
    if (!std::exchange(_isShown, true)) {
        _animation.Kill();
        Host().GetOrAdd<CanvasGroup>().SetOpacity(0.0f);
        _animation = PlayShowAnimation();
    }
}

void WorldSpaceUIEntity::Hide(bool instantly)
{
    _isShown = false;
    if (instantly) {
        _animation.Kill();
        HideAnimationCompleted.Raise(*this);
    } else if (!std::exchange(_isHiding, true)) {
        // The model calls Hide on every frame past the lifetime. Without the flag each call would
        // restart the fade, and it would never complete.
        _animation.Kill();
        _animation = PlayHideAnimation().OnComplete([this] { HideAnimationCompleted.Raise(*this); });
    }
}

Tween WorldSpaceUIEntity::PlayShowAnimation()
{
    return Fade(1.0f, FadeInSeconds);
}

Tween WorldSpaceUIEntity::PlayHideAnimation()
{
    return Fade(0.0f, FadeOutSeconds);
}

Tween WorldSpaceUIEntity::Fade(float opacity, float seconds)
{
    return Tweens::Fade(this, &Host().GetOrAdd<CanvasGroup>(), opacity, seconds);
}

}
