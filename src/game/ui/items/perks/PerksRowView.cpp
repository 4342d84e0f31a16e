#include "game/ui/items/perks/PerksRowView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float StepSeconds = 0.15f;

}

void PerksRowPathView::Describe(Fields& fields)
{
    fields.Add("button", _button);
    fields.Add("progress", _progress);
    fields.Add("progressBackground", _progressBackground);
    fields.Add("perkImage", _perkImage);
    fields.Add("unlockedBackground", _unlockedBackground);
    fields.Add("checkmark", _checkmark);
    fields.Add("exclamationSign", _exclamationSign);
}

void PerksRowPathView::Show(const PerksRowPathViewModel& path)
{
    _progress->SetFillAmount(path.progress);
    _progressBackground->SetFillAmount(path.progressBackground);
    _button->Host().SetActive(static_cast<bool>(path.perk));
    _perkImage->SetSprite(path.sprite);
    _unlockedBackground->SetActive(path.isUnlocked);
    _checkmark->SetActive(path.isUnlocked);
    _exclamationSign->SetActive(path.showExclamationSign);
}

void PerksRowView::Describe(Fields& fields)
{
    fields.Add("paths", _paths);
    fields.Add("water", _water);
    fields.Add("mark", _mark);
    fields.Add("progressRoot", _progressRoot);
    fields.Add("progressValue", _progressValue);
    fields.Optional("bottomDecoration", _bottomDecoration);
    fields.Optional("topDecoration", _topDecoration);
    fields.Optional("sideDecorations", _sideDecorations);
}

void PerksRowView::OnCreate()
{
    for (const auto& [tier, path] : _paths) {
        UIButton& button = path->Button();
        button.OnClick.Subscribe(this, [this, clicked = tier, &button] {
            _viewModel->HandlePerkClick(clicked, button.Host().Get<RectTransform>());
        });
    }
}

void PerksRowView::OnDisable()
{
    _waterAnimation.Kill();
    BecameInvisible.Raise();
}

void PerksRowView::Init(Ref<PerksRowViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.SubscribeWithoutImmediateCall(_viewModel->WaterLevel(), this, &PerksRowView::AnimateWater);
    _viewModel->PathsChanged.Subscribe(this, &PerksRowView::ShowPaths);
    _progressValue->SetText(_viewModel->ProgressValue());
    _progressRoot->SetActive(!_progressValue->GetText().empty());
    if (_bottomDecoration) {
        _bottomDecoration->SetActive(_viewModel->IsBottom());
    }
    if (_topDecoration) {
        _topDecoration->SetActive(_viewModel->IsTop());
    }
    // A row bound anew shows its level at once, whatever the last one was pouring.
    _waterAnimation.Kill();
    SetWater(_viewModel->WaterLevel().Value());
    ShowPaths();
}

void PerksRowView::ShowPaths()
{
    for (const auto& [tier, path] : _paths) {
        path->Show(_viewModel->Path(tier));
    }
}

void PerksRowView::SetWater(float level)
{
    const bool isMark = level == PerksRowViewModel::MarkLevel;
    _water->Host().SetActive(level > 0.0f);
    _water->SetSize(AxisY, level * Height);
    _mark->SetOpacity(isMark ? 1.0f : 0.0f);
    _mark->Host().SetLocalScale(1.0f);
    if (_sideDecorations) {
        _sideDecorations->SetOpacity(1.0f);
        _sideDecorations->Host().SetActive(!isMark);
    }
}

void PerksRowView::AnimateWater(float level)
{
    _waterAnimation.CompleteAndKill();
    _water->Host().SetActive(level > 0.0f);
    if (level <= 0.0f) {
        return;
    }
    const Tween rise = Tweens::To(this, Tweens::SizeOf(_water).Y(), level * Height, StepSeconds).Eased(Ease::Linear);
    _waterAnimation = Tweens::Sequence(this);
    if (level != PerksRowViewModel::MarkLevel) {
        _waterAnimation.Append(Tweens::Fade(this, _mark, 0.0f, StepSeconds));
        if (_sideDecorations) {
            _waterAnimation.Join(Tweens::Fade(this, _sideDecorations, 0.0f, StepSeconds));
        }
        _waterAnimation.Append(rise);
        if (_sideDecorations) {
            _waterAnimation.AppendCallback([this] { _sideDecorations->Host().SetActive(true); })
                .Append(Tweens::Fade(this, _sideDecorations, 1.0f, StepSeconds));
        }
        return;
    }
    if (_sideDecorations) {
        _sideDecorations->Host().SetActive(false);
    }
    // The row below takes those two steps first.
    _waterAnimation.AppendInterval(_viewModel->IsBottom() ? 0.0f : 2.0f * StepSeconds)
        .Append(rise)
        .Append(Tweens::Fade(this, _mark, 1.0f, StepSeconds))
        .Join(Tweens::Punch(this, Tweens::ScaleOf(_mark->Host()), 0.5f, StepSeconds, 1, 0.1f));
}

}
