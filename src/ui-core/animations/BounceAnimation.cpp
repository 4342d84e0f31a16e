/*
 * Runs an endless yo-yo tween on a widget's anchored y for as long as the component is enabled.
 * Enabling measures the resting height and starts the tween from it; disabling stops the tween and
 * restores that height.
 */
#include "ui-core/animations/BounceAnimation.h"

#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

using namespace Engine;

namespace {

constexpr float RiseShare = 1.0f / 6.0f;
constexpr float RiseSeconds = 0.6f;

}

void BounceAnimation::Describe(Fields& fields)
{
    fields.Optional("rectTransform", _rectTransform);
    fields.Optional("transformType", _transformType);
}

void BounceAnimation::OnEnable()
{
    Tweens::CompleteAndKill(Host());
    if (!_rectTransform) {
        _rectTransform = Host().Find<RectTransform>();
    }
    if (_transformType != AnimatedTransformType::RectTransform || !_rectTransform) {
        return;
    }
    _restY = _rectTransform->AnchoredPosition().y;
    // A widget 120 high resting at y 30 climbs to 50 and returns, 0.6 seconds each way.
    const float top = _restY + _rectTransform->Height() * RiseShare;
    _bounce = Tweens::To(this, Tweens::AnchoredPositionOf(_rectTransform).Y(), top, RiseSeconds)
                  .Eased(Ease::OutCirc)
                  .Loops(Tween::Forever, LoopKind::Yoyo);
}

void BounceAnimation::OnDisable()
{
    _bounce.Kill();
    Tweens::CompleteAndKill(Host());
    if (_transformType == AnimatedTransformType::RectTransform && _rectTransform) {
        // Only y goes back, so a sideways move made in the meantime survives.
        _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x, _restY});
    }
}

}
