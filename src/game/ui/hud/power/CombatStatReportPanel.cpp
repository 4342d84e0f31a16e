/*
 * Plays the count from an old value to a new one on a single label. Init links the view model's
 * ValueChanged to Count, which builds one tween sequence, and the end of that sequence reports
 * back through HandleAnimationCompleted.
 */
#include "game/ui/hud/power/CombatStatReportPanel.h"

#include "audio/Sounds.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::UI {

namespace {

constexpr Color RiseColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color DropColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color RestColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float SwollenScale = 1.2f;
constexpr float SwellSeconds = 0.1f;
constexpr float CountSeconds = 1.0f;
constexpr float SettleSeconds = 0.2f;
constexpr float FadeSeconds = 0.25f;

}

void CombatStatReportPanel::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("canvasGroup", _canvasGroup);
    fields.Add("holder", _holder);
    fields.Add("valueLabel", _valueLabel);
}

void CombatStatReportPanel::Init(Ref<CombatStatReportPanelViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _viewModel->ValueChanged.Subscribe(this, &CombatStatReportPanel::Count);
}

void CombatStatReportPanel::Count(int from, int to)
{
    const bool rises = to > from;
    _valueLabel->SetText(std::to_string(from));
    _valueLabel->SetColor(rises ? RiseColor : DropColor);
    // An earlier count may already have begun to fade, so the new one starts fully opaque again.
    _canvasGroup->SetOpacity(1.0f);

    // rises is captured by value, because the tween calls this after Count has returned.
    const auto show = [this, rises](float value) {
        _valueLabel->SetText(std::to_string(RoundToInt(value)));
        Sounds::Play(rises ? &Sounds::cpUp : &Sounds::cpDown);
    };
    // Two sequences would fight over the same label, scale and opacity, so the running one is
    // stopped first.
    _sequence.Kill();
    // The steps take 1.55 s in all: 0.1 to swell, 1.0 to count, 0.2 to settle and 0.25 to fade.
    // From 100 to 150 the label is green for the first 1.1 s and white after that.
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Scale(this, _holder, SwollenScale, SwellSeconds))
                    .Append(Tweens::Value(this, static_cast<float>(from), static_cast<float>(to), CountSeconds, show))
                    .AppendCallback([this] { _valueLabel->SetColor(RestColor); })
                    .Append(Tweens::Scale(this, _holder, 1.0f, SettleSeconds))
                    .Append(Tweens::Fade(this, _canvasGroup, 0.0f, FadeSeconds).Eased(Ease::Linear))
                    .OnComplete([this] { _viewModel->HandleAnimationCompleted(); });
}

}
