/*
 * Plays a toast over the other windows and hides it when its animation ends. `ShowFloatingText`
 * takes a panel from the UI model and binds a view model to it; the bound text then starts `Play`.
 * At the end the panel hands itself back through the view model, which has the UI model hide it.
 */
#include "game/ui/common/FloatingTextPanel.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/models/UIModel.h"

namespace Dustreach::UI {

namespace {

// The fade-out ends with the toast: it starts at 1.5 - 0.5 = 1 second, so the text is fully opaque
// from 0.5 to 1 second.
constexpr float Lifetime = 1.5f;
constexpr float FadeSeconds = 0.5f;
constexpr float Rise = 420.0f;

}

FloatingTextPanelViewModel::FloatingTextPanelViewModel(
    UIModel& ui, std::string text, std::optional<FloatingTextPosition> position)
    : _ui(ui)
    , _text(std::move(text))
    , _position(position)
{
}

void FloatingTextPanelViewModel::SetTextPosition(RectTransform& label) const
{
    // Without a position the label stays where `Play` has just put it, at home.
    if (!_position) {
        return;
    }
    switch (_position->space) {
    case FloatingTextPosition::Space::Anchored: label.SetAnchoredPosition(Vec2(_position->point)); break;
    case FloatingTextPosition::Space::Local: label.Host().SetLocalPosition(_position->point); break;
    case FloatingTextPosition::Space::World: label.Host().SetPosition(_position->point); break;
    }
}

void FloatingTextPanelViewModel::CompleteAnimation(UIEntity& panel)
{
    _ui.HideOverlayingPanel(panel);
}

void FloatingTextPanel::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("panelRect", _panelRect);
    fields.Add("canvasGroup", _canvasGroup);
    fields.Add("label", _label);
    fields.Add("informationText", _informationText);
    fields.Optional("useUnscaledTime", _useUnscaledTime);
}

void FloatingTextPanel::OnCreate()
{
    UIEntity::OnCreate();
    // Taken once, before any toast can move the label, as `Play` both resets to it and compares
    // with it.
    _labelHome = _label->AnchoredPosition();
}

void FloatingTextPanel::OnDisable()
{
    UIEntity::OnDisable();
    // Otherwise the tweens could go on moving a panel that is no longer shown.
    _sequence.Kill();
}

void FloatingTextPanel::Init(Ref<FloatingTextPanelViewModel> viewModel, bool useUnscaledTime)
{
    // Set before binding, because the subscription made there is what leads to `Play`, which reads
    // the flag.
    _useUnscaledTime = useUnscaledTime;
    Init(std::move(viewModel));
}

void FloatingTextPanel::Init(Ref<FloatingTextPanelViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->UpdatedTextInformation(), this, &FloatingTextPanel::Play);
}

void FloatingTextPanel::Play(const std::string& text)
{
    // The panel is pooled, so the last toast has left it risen and perhaps with its label elsewhere.
    _informationText->SetText(text);
    _panelRect->SetAnchoredPosition(Vec2(0.0f));
    _label->SetAnchoredPosition(_labelHome);
    // At full size, so that a point in the world lands where it was meant to.
    _panelRect->Host().SetLocalScale(1.0f);
    _viewModel->SetTextPosition(*_label);
    // Only a label at home pops in from nothing. The scaling is the whole panel's, so a label
    // placed elsewhere would slide outwards from the panel's pivot as it grew; it starts at full
    // size and just fades in.
    const bool isAtHome = _label->AnchoredPosition() == _labelHome;
    _panelRect->Host().SetLocalScale(isAtHome ? 0.0f : 1.0f);
    _canvasGroup->SetOpacity(0.0f);

    // A toast that is still playing must not go on pulling at the same widgets, or hide the panel
    // early.
    _sequence.Kill();
    _sequence = Tweens::Sequence(this)
                    .Insert(0.0f, Tweens::Fade(this, _canvasGroup, 1.0f, FadeSeconds))
                    .Insert(0.0f, Tweens::Scale(this, _panelRect->Host(), 1.0f, FadeSeconds))
                    .Insert(0.0f, Tweens::To(this, Tweens::AnchoredPositionOf(_panelRect).Y(), Rise, Lifetime))
                    .Insert(Lifetime - FadeSeconds, Tweens::Fade(this, _canvasGroup, 0.0f, FadeSeconds))
                    .Eased(Ease::OutSine)
                    .Unscaled(_useUnscaledTime)
                    .OnComplete([this] { _viewModel->CompleteAnimation(*this); });
}

void ShowFloatingText(UIModel& ui, std::string text)
{
    ui.ShowOverlayingPanel<FloatingTextPanel>().Init(Make<FloatingTextPanelViewModel>(ui, std::move(text)));
}

void ShowNotEnough(UIModel& ui, std::string pluralName)
{
    // Taken as `unsigned char` because `tolower` is undefined for negative values. "Coins" becomes
    // "Not enough coins!".
    std::ranges::transform(pluralName, pluralName.begin(), [](unsigned char letter) { return std::tolower(letter); });
    ShowFloatingText(ui, fmt::format("Not enough {}!", pluralName));
}

}
