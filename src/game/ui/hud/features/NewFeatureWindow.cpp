/*
 * Shows one announcement: a companion's card, a feature's button or a picture, with texts and an
 * OK button. Init takes the view model, fills in the texts, turns on one of the three cards and
 * starts the entrance animation. Clicks and the showing and hiding hooks go to the view model,
 * which pauses and resumes the game and decides what OK does.
 */
#include "game/ui/hud/features/NewFeatureWindow.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/ui/mailman/NpcCardView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void NewFeatureWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("companionCard", _companionCard);
    fields.Add("npcCardView", _npcCardView);
    fields.Add("buttonCard", _buttonCard);
    fields.Add("background", _background);
    fields.Add("logo", _logo);
    fields.Add("pictureCard", _pictureCard);
    fields.Add("picture", _picture);
    fields.Add("headerGlow", _headerGlow);
    fields.Add("title", _title);
    fields.Add("topInformation", _topInformation);
    fields.Add("bottomInformation", _bottomInformation);
    fields.Add("okButton", _okButton);
}

void NewFeatureWindow::OnCreate()
{
    UIEntity::OnCreate();
    _okButton->OnClick.Subscribe(this, [this] { _viewModel->HandleOkButtonPressed(); });
}

void NewFeatureWindow::Init(Ref<NewFeatureWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // All off first, so that a second Init does not leave the previous announcement's card beside
    // the new one.
    for (const Handle<CanvasGroup>& card : {_companionCard, _buttonCard, _pictureCard}) {
        card->Host().SetActive(false);
    }
    _topInformation->SetText(_viewModel->TopInformation());
    _title->SetText(_viewModel->TopTitle());
    _bottomInformation->SetText(_viewModel->BottomInformation());

    using Card = NewFeatureWindowViewModel::Card;
    switch (_viewModel->GetCard()) {
    case Card::Companion:
        // NewFeatureModel asks for this card only together with a companion's settings, so the
        // pointer is set here.
        _npcCardView->Init(*_viewModel->Companion(), _viewModel->IsCompanionNew());
        ShowCard(_companionCard->Host(), _companionCard);
        break;
    case Card::Button:
        _logo->SetSprite(_viewModel->FeatureButtonLogo());
        _background->SetSprite(_viewModel->FeatureButtonBackground());
        // The background is optional in the settings; without a sprite the image is switched off
        // and the logo stands alone.
        _background->SetEnabled(static_cast<bool>(_background->GetSprite()));
        ShowCard(_buttonCard->Host(), _buttonCard);
        break;
    case Card::Picture:
        _picture->SetSprite(_viewModel->FeatureButtonLogo());
        ShowCard(_pictureCard->Host(), _pictureCard);
        break;
    }
    // Comes last, because the animation works on _centre, which ShowCard has just set.
    PlayAppearance();
}

void NewFeatureWindow::ShowCard(SceneObject& card, Handle<CanvasGroup> group)
{
    card.SetActive(true);
    _centre = std::move(group);
}

void NewFeatureWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    _viewModel->HandleShowingCompleted();
}

void NewFeatureWindow::OnHidingStarted()
{
    UIEntity::OnHidingStarted();
    _viewModel->HandleHidingStarted();
}

void NewFeatureWindow::PlayAppearance()
{
    constexpr float fadeSeconds = 0.4f;
    constexpr float beat = 0.05f;
    // A sequence still playing from an earlier Init would otherwise drive the same widgets as the
    // new one.
    _appearance.Kill();
    // Join runs the card's scale alongside its fade; the other steps follow in turn. The glow
    // starts at 0.4 seconds, the top text at 0.85, the bottom text at 1.3 and the button at 2.0,
    // ending at 2.3. Unscaled takes the sequence off game time, since HandleShowingCompleted may
    // pause the game while it still plays.
    _appearance = Tweens::Sequence(this)
                      .Append(Tweens::Fade(this, _centre, 1.0f, fadeSeconds).From(0.0f).Eased(Ease::InSine))
                      .Join(Tweens::Scale(this, _centre->Host(), 1.0f, 0.35f).From(0.0f).Eased(Ease::OutBack))
                      .Append(Tweens::Fade(this, _headerGlow, 1.0f, fadeSeconds).From(0.0f).Eased(Ease::InQuint))
                      .AppendInterval(beat)
                      .Append(Tweens::Fade(this, _topInformation, 1.0f, fadeSeconds).From(0.0f).Eased(Ease::InQuint))
                      .AppendInterval(beat)
                      .Append(Tweens::Fade(this, _bottomInformation, 1.0f, 0.6f).From(0.0f))
                      .AppendInterval(2.0f * beat)
                      .Append(Tweens::Scale(this, _okButton->Host(), 1.0f, 0.3f).From(0.0f).Eased(Ease::OutBack))
                      .Unscaled();
}

}
