/*
 * Animates a canvas group's opacity through the single tween of the base, so a new fade stops the
 * one before it on the same component.
 */
#include "ui-core/transitions/UITransitionFade.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"

namespace Orvo::UICore {

using namespace Engine;

void UITransitionFade::Describe(Fields& fields)
{
    fields.Optional("duration", _duration).AtLeast(0.0f);
    fields.Optional("canvasGroup", _canvasGroup);
}

CanvasGroup& UITransitionFade::Group() const
{
    // Without an assigned group, the one on the host is used, and added when it has none.
    return _canvasGroup ? *_canvasGroup : Host().GetOrAdd<CanvasGroup>();
}

void UITransitionFade::FadeTo(float opacity, FinishCallback finishCallback)
{
    Run(Tweens::To(this, Tweens::OpacityOf(&Group()), opacity, _duration), std::move(finishCallback));
}

void UITransitionFadeIn::Play(FinishCallback finishCallback)
{
    Group().SetOpacity(0.0f);
    FadeTo(1.0f, std::move(finishCallback));
}

// So that a show without a fade starts opaque.
void UITransitionFadeOut::OnDisable()
{
    Group().SetOpacity(1.0f);
}

}
