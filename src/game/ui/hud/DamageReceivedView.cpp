/*
 * Flashes a tint by fading its alpha up to _maxAlpha, holding it and fading it out again, 0.15 +
 * 0.2 + 0.15 = 0.5 seconds in all.
 */
#include "game/ui/hud/DamageReceivedView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float HoldSeconds = 0.2f;

}

void DamageReceivedView::Describe(Fields& fields)
{
    fields.Add("tint", _tint);
    fields.Optional("maxAlpha", _maxAlpha);
}

void DamageReceivedView::OnEnable()
{
    _tint->SetAlpha(0.0f);
}

void DamageReceivedView::Show()
{
    // A hit during a flash ends the running sequence first, so two fades do not compete for the
    // alpha.
    _flash.Kill();
    _tint->SetAlpha(0.0f);
    _flash = Tweens::Sequence(this)
                 .Append(Tweens::Fade(this, _tint, _maxAlpha, FadeSeconds))
                 .AppendInterval(HoldSeconds)
                 .Append(Tweens::Fade(this, _tint, 0.0f, FadeSeconds));
}

}
