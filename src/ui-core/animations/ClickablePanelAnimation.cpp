/*
 * Plays a panel's visit as two tween sequences that share `_animation`, so starting either one
 * stops the other. The first waits, slides and fades the panel in, holds it, and then starts the
 * second, which takes it out and deactivates its root. At rest the panel stands at x 0; off screen
 * it stands one panel width to the right.
 */
#include "ui-core/animations/ClickablePanelAnimation.h"

#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

using namespace Engine;

namespace {

constexpr float ShowDelay = 1.0f;
constexpr float SlideSeconds = 0.4f;

}

void ClickablePanelAnimation::StartShowAnimation(float visibilityDuration)
{
    KillAllAnimations();
    RectTransform& root = _panel->Root();
    root.Host().SetActive(true);
    root.SetAnchoredPosition({GetOutsideScreenPosition(), root.AnchoredPosition().y});
    _panel->GetCanvasGroup().SetOpacity(0.0f);
    // With a `visibilityDuration` of 3, the panel starts to leave after 1 + 0.4 + 3 = 4.4 seconds
    // and is gone at 4.8.
    _animation = Tweens::Sequence(this)
                     .AppendInterval(ShowDelay)
                     .Append(SlideTo(0.0f))
                     .Join(Tweens::Fade(this, _panel->GetCanvasGroup(), 1.0f, SlideSeconds).Eased(Ease::InOutBounce))
                     .AppendInterval(visibilityDuration)
                     .OnComplete([this] { StartHideAnimation(); });
}

void ClickablePanelAnimation::StartHideAnimation()
{
    KillAllAnimations();
    _animation = Tweens::Sequence(this)
                     .Append(SlideTo(GetOutsideScreenPosition()))
                     .Join(Tweens::Fade(this, _panel->GetCanvasGroup(), 0.0f, SlideSeconds))
                     .OnComplete([this] { _panel->Root().Host().SetActive(false); });
}

Tween ClickablePanelAnimation::SlideTo(float x)
{
    return Tweens::To(this, Tweens::AnchoredPositionOf(_panel->Root()).X(), x, SlideSeconds).Eased(Ease::InOutBack);
}

}
