#include "game/ui/hud/features/NewFeatureWindow.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void NewFeatureWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("card", _card);
    fields.Add("headerGlow", _headerGlow);
    fields.Add("background", _background);
    fields.Add("logo", _logo);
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
    const NewFeatureButtonSetting& feature = _viewModel->Feature();
    _topInformation->SetText(NewFeatureWindowViewModel::TopInformation);
    _title->SetText(feature.title);
    _bottomInformation->SetText(feature.details);
    _logo->SetSprite(feature.logo.Get());
    _background->SetSprite(feature.background.Get());
    _background->SetEnabled(static_cast<bool>(_background->GetSprite()));
    PlayAppearance();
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
    _appearance.Kill();
    _appearance = Tweens::Sequence(this)
                      .Append(Tweens::Fade(this, _card, 1.0f, fadeSeconds).From(0.0f).Eased(Ease::InSine))
                      .Join(Tweens::Scale(this, _card->Host(), 1.0f, 0.35f).From(0.0f).Eased(Ease::OutBack))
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
