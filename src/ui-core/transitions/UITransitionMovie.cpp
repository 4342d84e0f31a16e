/*
 * Slides two bars to opposite heights while a header fades, with height 0 as their shown place.
 * Appearing and disappearing each build one sequence and hand it to `Run`, which makes it the
 * tween that `IsPlaying` and `Interrupt` act on; the instant variant sets the bars directly and
 * reports inside `Play`.
 */
#include "ui-core/transitions/UITransitionMovie.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace Orvo::UICore {

using namespace Engine;

namespace {
// The top bar is parked at 300 and the bottom one at -300.
constexpr float ParkedHeight = 300.0f;
}

void UITransitionMovie::Describe(Fields& fields)
{
    fields.Add("topDecoration", _topDecoration);
    fields.Add("bottomDecoration", _bottomDecoration);
    fields.Add("headerText", _headerText);
    fields.Optional("duration", _duration).AtLeast(0.0f);
}

// Killing the tween alone would leave the bars and the header halfway, so both are put out of
// sight here.
void UITransitionMovie::Interrupt()
{
    UITransitionBase::Interrupt();
    _headerText->SetAlpha(0.0f);
    SetBarsActive(false);
}

void UITransitionMovie::SetBarsActive(bool isActive) const
{
    _topDecoration->Host().SetActive(isActive);
    _bottomDecoration->Host().SetActive(isActive);
}

Tween UITransitionMovie::SlideBars(float height)
{
    return Tweens::Sequence(this)
        .Append(Tweens::To(this, Tweens::AnchoredPositionOf(_topDecoration.Get()).Y(), height, _duration))
        .Join(Tweens::To(this, Tweens::AnchoredPositionOf(_bottomDecoration.Get()).Y(), -height, _duration));
}

Tween UITransitionMovie::FadeHeader(float opacity, float seconds)
{
    return Tweens::To(this, Tweens::OpacityOf(_headerText.Get()), opacity, seconds);
}

void UITransitionMovieAppearance::Play(FinishCallback finishCallback)
{
    _headerText->SetAlpha(0.0f);
    SetBarsActive(true);
    // The bars start from the height they have, which is the parked one after a full
    // disappearance.
    Run(SlideBars(0.0f).Join(FadeHeader(1.0f, _duration)), std::move(finishCallback));
}

void UITransitionMovieInstantAppearance::Play(FinishCallback finishCallback)
{
    _headerText->SetAlpha(0.0f);
    SetBarsActive(true);
    for (const Handle<RectTransform>& bar : {_topDecoration, _bottomDecoration}) {
        bar->SetAnchoredPosition({bar->AnchoredPosition().x, 0.0f});
    }
    FadeHeader(1.0f, _duration);
    if (finishCallback) {
        finishCallback();
    }
}

void UITransitionMovieDisappearance::Play(FinishCallback finishCallback)
{
    // With the default duration of 1, the bars move from 0 to 1 and the header fades from 0.5 to
    // 1, so both end together.
    const float half = _duration / 2.0f;
    SetBarsActive(true);
    const Tween leaving = SlideBars(ParkedHeight).Insert(half, FadeHeader(0.0f, half));
    Run(leaving.OnComplete([this] { SetBarsActive(false); }), std::move(finishCallback));
}

}
