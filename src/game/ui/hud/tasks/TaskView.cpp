/*
 * Draws the task panel and animates the change from a finished task to the next. TaskView::Init
 * stores the view model, subscribes to the values that change and copies the rest once. The
 * completed flag drives TaskViewAnimations, whose two animations share one tween handle: each
 * stops the other first, and PlayNewTask undoes whatever PlayCompletedTask left behind. The tool
 * requirement is a nested view with its own view model, shown only for tasks that have one.
 */
#include "game/ui/hud/tasks/TaskView.h"

#include "audio/Sounds.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float DropHeight = 200.0f;
// Length of the drop and of each step of the completed animation but the last.
constexpr float StepSeconds = 0.5f;
constexpr float SwollenScale = 1.15f;
constexpr float VanishSeconds = 0.2f;

}

void ToolLevelRequirementView::Describe(Fields& fields)
{
    fields.Add("toolIcon", _toolIcon);
    fields.Add("label", _label);
    fields.Add("checkmark", _checkmark);
}

void ToolLevelRequirementView::Init(Ref<ToolLevelRequirementViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // `viewModel` is moved from here, so everything below goes through `_viewModel`.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->TextColor(), this, [this](Color color) { _label->SetColor(color); });
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsCheckmarkVisible(), *_checkmark);
    // Icon and text are read once; only the colour and the checkmark follow later changes.
    _toolIcon->SetSprite(_viewModel->ToolIcon());
    _label->SetText(_viewModel->RequirementText());
}

void TaskViewAnimations::Describe(Fields& fields)
{
    fields.Add("panel", _panel);
    fields.Add("completedState", _completedState);
    // A template may leave this out; the loops over it then do nothing.
    fields.Optional("hiddenOnCompletion", _hiddenOnCompletion);
}

void TaskViewAnimations::PlayNewTask()
{
    // A completed animation still running would go on writing the scale that is reset below.
    _sequence.Kill();
    _completedState->Host().SetActive(false);
    for (const Handle<CanvasGroup>& face : _hiddenOnCompletion) {
        face->SetOpacity(1.0f);
    }
    // The completed animation ends at scale 0, so without this the new task would drop in unseen.
    _panel->Host().SetLocalScale(1.0f);
    // Starts 200 above the anchor and ends on it; OutBack overshoots a little before it settles.
    _sequence = Tweens::To(this, Tweens::AnchoredPositionOf(_panel).Y(), 0.0f, StepSeconds)
                    .From(DropHeight)
                    .Eased(Ease::OutBack);
}

void TaskViewAnimations::PlayCompletedTask()
{
    // Stops a drop that is still running, so that two tweens don't drive the panel at once.
    _sequence.Kill();
    // Only the green face fades in; the star and the words on it stand out from the first frame.
    _completedState->Host().SetActive(true);
    // The fade below starts from the current colour, so the alpha has to be 0 before it begins.
    _completedState->SetColor(Color::White().WithAlpha(0.0f));
    // The old task's face goes at once: fading out under the completed state, its text showed through it.
    for (const Handle<CanvasGroup>& face : _hiddenOnCompletion) {
        face->SetOpacity(0.0f);
    }
    SceneObject& panel = _panel->Host();
    // Swelling and fade-in share the first 0.5 s. Then come 0.5 s back to normal size, 0.5 s of
    // rest and 0.2 s of shrinking, 1.7 s in all. The panel stays at scale 0 until PlayNewTask.
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Scale(this, panel, SwollenScale, StepSeconds).Eased(Ease::OutCubic))
                    .Join(Tweens::Fade(this, _completedState, 1.0f, StepSeconds).Eased(Ease::OutCubic));
    // An announcement that pauses the game at this moment must not freeze the two faces over each other.
    _sequence.Append(Tweens::Scale(this, panel, 1.0f, StepSeconds).Eased(Ease::OutCubic))
        .AppendInterval(StepSeconds)
        .Append(Tweens::Scale(this, panel, 0.0f, VanishSeconds).Eased(Ease::InOutSine))
        .Unscaled();
}

void TaskView::Describe(Fields& fields)
{
    fields.Add("goalButton", _goalButton);
    fields.Add("progressBar", _progressBar);
    fields.Add("progressImage", _progressImage);
    fields.Add("progressLabel", _progressLabel);
    fields.Add("mainIcon", _mainIcon);
    fields.Add("description", _description);
    fields.Add("requirementTemplate", _requirementTemplate);
    fields.Add("requirementsHolder", _requirementsHolder);
    fields.Add("toolRequirement", _toolRequirement);
    fields.Add("animations", _animations);
}

void TaskView::OnCreate()
{
    // Subscribed once per view, not per Init. The lambda reads `_viewModel` at the moment of the
    // click, so it reaches the current one even after Init has replaced it.
    _goalButton->OnClick.Subscribe(this, [this] { _viewModel->HandleShowGoalButtonClick(); });
}

void TaskView::Init(Ref<TaskViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Has to come first: it fills `_viewModel`, which all the following lines use, and empties the
    // parameter.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->ShowCompletedState(), this, &TaskView::RedrawCompletedState);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsProgressBarVisible(), *_progressBar);
    bind.Fill(_viewModel->Progress(), *_progressImage);
    bind.Label(_viewModel->ProgressText(), *_progressLabel);
    observer.Subscribe(_viewModel->RequiredItems(), this, &TaskView::RedrawRequirements);

    // From here on the values are read once, as they stay the same for a given task.
    _requirementsHolder->SetActive(_viewModel->AreRequirementsVisible());
    _description->SetText(_viewModel->TaskDescription());
    _mainIcon->SetSprite(_viewModel->MainIcon());
    // An image without a sprite would be drawn as a plain square.
    _mainIcon->SetEnabled(static_cast<bool>(_mainIcon->GetSprite()));

    const auto& tool = _viewModel->ToolRequirementViewModel();
    // Set both ways, because a view that is initialised again may still show the previous task's
    // requirement.
    _toolRequirement->Host().SetActive(static_cast<bool>(tool));
    if (tool) {
        _toolRequirement->Init(tool, observer);
    }
}

void TaskView::RedrawCompletedState(bool isCompleted)
{
    // The sound belongs to completion only; a new task arrives silently.
    if (isCompleted) {
        _animations->PlayCompletedTask();
        Sounds::Play(&Sounds::taskComplete);
    } else {
        _animations->PlayNewTask();
    }
}

void TaskView::RedrawRequirements(const IReactiveListProperty<ItemAmountIconPair>& items)
{
    _requirements.Show(items.Values(), *_requirementTemplate, *_requirementsHolder,
        [](ItemAmountComponent& view, const ItemAmountIconPair& item) { view.Init(item.amount, item.sprite, true); });
}

}
