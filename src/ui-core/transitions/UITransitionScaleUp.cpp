/*
 * Scales an object up to 1 with an ease that overshoots a little before it settles.
 */
#include "ui-core/transitions/UITransitionScaleUp.h"

#include "engine/animation/Tweens.h"

namespace Orvo::UICore {

using namespace Engine;

void UITransitionScaleUp::Describe(Fields& fields)
{
    fields.Optional("scalingObject", _scalingObject);
    fields.Optional("duration", _duration).AtLeast(0.0f);
    fields.Optional("startingScale", _startingScale);
    fields.Optional("unscaled", _unscaled);
}

void UITransitionScaleUp::Play(FinishCallback finishCallback)
{
    SceneObject& target = _scalingObject ? *_scalingObject : Host();
    // `From` makes each play begin at the starting scale, 0.7 by default, whatever scale the
    // object has.
    Run(Tweens::Scale(this, target, 1.0f, _duration).From(_startingScale).Eased(Ease::OutBack),
        std::move(finishCallback));
}

}
