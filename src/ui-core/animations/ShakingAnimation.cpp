#include "ui-core/animations/ShakingAnimation.h"

#include "engine/animation/Tweens.h"

namespace Dustreach::UI {

using namespace Engine;

void ShakingAnimation::Describe(Fields& fields)
{
    fields.Optional("strength", _strength);
    fields.Optional("interval", _interval).AtLeast(0.0);
    fields.Optional("cycleDuration", _cycleDuration).AtLeast(0.0);
    fields.Optional("loopsCount", _loopsCount);
}

void ShakingAnimation::OnEnable()
{
    _restRotation = Host().LocalRotation();
    const Tween shake =
        Tweens::Shake(this, Tweens::AnglesOf(Host()), Axis::Forward * _strength, _cycleDuration, {.vibrato = 1});
    _animation = Tweens::Sequence(this)
                     .Append(shake.Eased(Ease::OutBounce))
                     .AppendInterval(_interval)
                     .Loops(_loopsCount, LoopKind::Yoyo);
}

void ShakingAnimation::OnDisable()
{
    _animation.Kill();
    // Otherwise each showing would start from where the last was cut off, and the icon would end up askew.
    Host().SetLocalRotation(_restRotation);
}

}
