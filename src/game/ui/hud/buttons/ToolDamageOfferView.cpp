/*
 * Draws the tool booster offer from its view model and passes button clicks back to it. ShowState
 * picks the parts that are visible in each state, while the progress bar, the time text and the
 * icon follow their own reactive values. The multiplier text is set once in Init and does not
 * follow later changes of the settings.
 */
#include "game/ui/hud/buttons/ToolDamageOfferView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float PopSeconds = 0.25f;

}

void ToolDamageOfferView::Describe(Fields& fields)
{
    fields.Add("offer", _offer);
    fields.Add("stateFree", _stateFree);
    fields.Add("stateWatchAd", _stateWatchAd);
    fields.Add("stateTimer", _stateTimer);
    fields.Add("damageBanner", _damageBanner);
    fields.Add("timerProgress", _timerProgress);
    fields.Add("timerProgressText", _timerProgressText);
    fields.Add("multiplierText", _multiplierText);
    fields.Add("toolIcon", _toolIcon);
    fields.Add("button", _button);
}

void ToolDamageOfferView::OnCreate()
{
    _button->OnClick.Subscribe(this, [this] { _viewModel->HandleBoosterActivationButton(); });
}

void ToolDamageOfferView::Init(Ref<ToolDamageOfferViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Restores full size in case an earlier pop was left part way; ShowState scales the offer only
    // when it goes from hidden to shown.
    _offer->SetLocalScale(1.0f);
    const PartBinder bind(observer, *this);
    bind.Fill(_viewModel->ActiveProgress(), *_timerProgress);
    bind.Label(_viewModel->ActiveTimeText(), *_timerProgressText);
    observer.Subscribe(_viewModel->State(), this, &ToolDamageOfferView::ShowState);
    observer.Subscribe(_viewModel->ToolIcon(), this, [this](const Asset<Sprite>& icon) { _toolIcon->SetSprite(icon); });
    _multiplierText->SetText(_viewModel->DamageMultiplierText());
}

void ToolDamageOfferView::ShowState(ToolDamageOfferState state)
{
    using enum ToolDamageOfferState;
    _stateFree->SetActive(state == Free);
    _stateWatchAd->SetActive(state == WatchAd);
    _stateTimer->SetActive(state == Active);
    _damageBanner->SetActive(state == Free || state == WatchAd);
    // While the booster runs, the offer stays visible for its timer but takes no clicks.
    _button->SetEnabled(state != Active);

    // Read before SetActive, or the change could not be detected: Cooldown to Free pops the offer
    // in, while WatchAd to Active leaves it as it is.
    const bool wasShown = _offer->IsActive();
    _offer->SetActive(state != Cooldown);
    if (_offer->IsActive() && !wasShown) {
        Tweens::Scale(this, _offer, 1.0f, PopSeconds).From(0.0f).Eased(Ease::OutBack);
    }
}

}
