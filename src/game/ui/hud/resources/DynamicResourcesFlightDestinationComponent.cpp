/*
 * Slides a badge into view, holds it there and slides it out again, moving only its x. The
 * position read in OnCreate is the rest state that a run starts from and returns to.
 */
#include "game/ui/hud/resources/DynamicResourcesFlightDestinationComponent.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float StaySeconds = 1.0f;

}

void DynamicResourcesFlightDestinationComponent::Describe(Fields& fields)
{
    fields.Add("badge", _badge);
    fields.Add("pivot", _pivot);
}

void DynamicResourcesFlightDestinationComponent::OnCreate()
{
    _hiddenPosition = _badge->AnchoredPosition();
}

void DynamicResourcesFlightDestinationComponent::StartAppear()
{
    KillAppear();
    const TweenProperty x = Tweens::AnchoredPositionOf(_badge).X();
    // The target is the hidden x with its sign turned: a badge hidden at -120 comes in to 120.
    // Sliding in, staying and sliding out take 2 s together.
    _appearance = Tweens::Sequence(this)
                      .Append(Tweens::To(this, x, -_hiddenPosition.x, SlideSeconds).Eased(Ease::OutBack))
                      .AppendInterval(StaySeconds)
                      .Append(Tweens::To(this, x, _hiddenPosition.x, SlideSeconds).Eased(Ease::InBack));
}

void DynamicResourcesFlightDestinationComponent::KillAppear()
{
    _appearance.Kill();
    _badge->SetAnchoredPosition(_hiddenPosition);
}

}
