/*
 * Shows the goals of the active run with their progress, and slides the panel in from above. Each
 * goal has a view model that listens to the goal's events and turns them into a label, a bar fill,
 * a colour and a completed mark, which the goal's view binds to. The panel's view model gathers
 * these once at construction and adds the crystal counter when a mines run is active. Init has to
 * come before the show animation, because it stores the resting position that the slide ends at.
 */
#include "game/ui/expeditions/hud/ExpeditionTaskView.h"

#include "audio/Sounds.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/expeditions/Expedition.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/expeditions/mines/CollectedCrystalsView.h"

namespace Dustreach::UI {

namespace {

/// Where the panel starts its slide, above its place.
constexpr float ShowStartY = 200.0f;
// Together with the delay, the slide ends 0.75 seconds after it is asked for.
constexpr float ShowSeconds = 0.5f;
constexpr float ShowDelay = 0.25f;

}

// The icon has to be read before the goal is moved from. Members are initialised in the order of
// their declaration, so _goalIcon must stay declared ahead of _expeditionGoal.
ExpeditionTaskGoalViewModel::ExpeditionTaskGoalViewModel(Ref<ExpeditionGoal> goal)
    : _goalIcon(goal->GetIcon())
    , _expeditionGoal(std::move(goal))
{
    // The starting state is set here and not through OnCompleted, so a goal that was already met
    // does not play its sound again.
    const bool isCompleted = _expeditionGoal->CheckCompletion();
    _isCompletedStateVisible.SetValue(isCompleted);
    _progressColor.SetValue(isCompleted ? CompletedColor : NotCompletedColor);
    UpdateProgress();
    _expeditionGoal->ProgressChanged.Subscribe(this, &ExpeditionTaskGoalViewModel::UpdateProgress);
    _expeditionGoal->Completed.Subscribe(this, &ExpeditionTaskGoalViewModel::OnCompleted);
}

void ExpeditionTaskGoalViewModel::UpdateProgress()
{
    const auto [current, total] = _expeditionGoal->GetProgress();
    // The label shows the raw counts, while the bar below works from the percent.
    _goalProgress.SetValue(fmt::format("{}/{}", current, total));
    // Whole percents, as the bar has always shown them.
    const int percent = total == 0 ? 0 : current * 100 / total;
    // The division cuts the fraction: 2 of 3 gives 66 and a fill of 0.66, and 199 of 200 gives 99,
    // so rounding never fills the bar early. A total of zero leaves it empty.
    _goalProgressPercent.SetValue(static_cast<float>(percent) * 0.01f);
}

void ExpeditionTaskGoalViewModel::OnCompleted()
{
    _isCompletedStateVisible.SetValue(true);
    _progressColor.SetValue(CompletedColor);
    // Played from the event only, so it marks the moment the goal is met.
    Sounds::Play(&Sounds::expGoalDone);
}

ExpeditionTaskViewModel::ExpeditionTaskViewModel(
    const ExpeditionsFacadeModel& expeditions, FlyingResourcesModel& flyingResources)
{
    _isCollectedCrystalsVisible = expeditions.AlienMinesModel().IsExpeditionActive();
    // The counter's view model exists only for a mines run, and the view must check the flag
    // before it uses it.
    if (_isCollectedCrystalsVisible) {
        _collectedCrystals = Make<CollectedCrystalsViewModel>(expeditions.AlienMinesModel(), flyingResources);
        _title = "MAIN OBJECTIVES";
    }
    // Without an active run the goal list stays empty.
    if (const Expedition* run = expeditions.ActiveExpedition()) {
        for (const Ref<ExpeditionGoal>& goal : run->Goals()) {
            _goalsViewModels.push_back(Make<ExpeditionTaskGoalViewModel>(goal));
        }
    }
}

void ExpeditionTaskGoalView::Describe(Fields& fields)
{
    fields.Add("goalImage", _goalImage);
    fields.Add("progressBarImage", _progressBarImage);
    fields.Add("goalProgressLabel", _goalProgressLabel);
    fields.Add("completedState", _completedState);
}

void ExpeditionTaskGoalView::Init(Ref<ExpeditionTaskGoalViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Goes first, since the bindings below read _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->GoalProgress(), *_goalProgressLabel);
    bind.Fill(_viewModel->GoalProgressPercent(), *_progressBarImage);
    // Subscribe also calls at once with the current colour, so the label is right before the goal
    // changes.
    observer.Subscribe(_viewModel->ProgressColor(), this, [this](Color color) { _goalProgressLabel->SetColor(color); });
    bind.Active(_viewModel->IsCompletedStateVisible(), *_completedState);
    _goalImage->SetSprite(_viewModel->GoalIcon());
}

void ExpeditionTaskView::Describe(Fields& fields)
{
    fields.Add("rectTransform", _rectTransform);
    fields.Add("goalViewPrototype", _goalViewPrototype);
    fields.Add("goalViewsHolder", _goalViewsHolder);
    fields.Add("collectedCrystalsView", _collectedCrystalsView);
    fields.Add("title", _title);
}

void ExpeditionTaskView::Init(Ref<ExpeditionTaskViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Taken before the first slide, as the template placed it; a pooled window may be reused in mid-slide.
    if (!_initialPosition) {
        _initialPosition = _rectTransform->AnchoredPosition();
    }
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _title->SetText(_viewModel->Title());
    _collectedCrystalsView->Host().SetActive(_viewModel->IsCollectedCrystalsVisible());
    // Skipped for other runs, where there is no crystal view model to pass on.
    if (_viewModel->IsCollectedCrystalsVisible()) {
        _collectedCrystalsView->Init(_viewModel->CollectedCrystals(), observer);
    }
    // The goal views share the panel's observer, so they are bound through the same owner as the
    // panel.
    _instantiatedItems.Show(_viewModel->GoalsViewModels(), *_goalViewPrototype, *_goalViewsHolder,
        [&observer](
            ExpeditionTaskGoalView& view, const Ref<ExpeditionTaskGoalViewModel>& goal) { view.Init(goal, observer); });
}

void ExpeditionTaskView::PlayShowAnimation()
{
    // A slide still under way would pull the panel against the new one.
    Tweens::Kill(_rectTransform.Get());
    const float x = _rectTransform->AnchoredPosition().x;
    // Moved up at once, so the panel waits at the start height during the delay. Only the height
    // changes; x stays as it is.
    _rectTransform->SetAnchoredPosition(Vec2(x, ShowStartY));
    // The target is the stored height and not the current one, which may be in mid-slide. With a
    // resting y of -40 the panel jumps to 200, then comes down to -40, passing it slightly as
    // OutBack does. If Init has not stored a height yet, the target is 0.
    Tweens::MoveAnchored(this, _rectTransform.Get(), Vec2(x, _initialPosition.value_or(Vec2()).y), ShowSeconds)
        .Eased(Ease::OutBack)
        .Delayed(ShowDelay);
}

}
