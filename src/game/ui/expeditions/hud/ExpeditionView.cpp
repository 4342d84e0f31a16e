/*
 * Decides which of the HUD's expedition controls show, and draws them. ExpeditionViewModel reads
 * the game models, listens to four of their events and publishes reactive properties, which
 * ExpeditionView::Init binds to scene objects. Clicks travel the other way, through the view
 * model's Handle methods to the facade models that open windows. Completing a run swaps the entry
 * button for the leave button: OnExpeditionsCompleted publishes a delay, and the view plays an
 * animation fitted to it. The "all tasks completed" notice has its own path, from the constructor
 * and from interactions with a ComingSoonTrigger.
 */
#include "game/ui/expeditions/hud/ExpeditionView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/ui/PartBinder.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/world/props/Companions.h"
#include "ui-core/animations/ClickablePanelAnimation.h"
#include "ui-core/buttons/ClickablePanel.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

namespace {

/// The leave button's circle stops this short of the results.
constexpr float LeaveLeadTime = 0.05f;
/// The circle's fill takes all but this share of the rest; the punch takes that share.
constexpr float LeavePunchShare = 1.0f / 15.0f;

/// The HUDs made since the game was launched.
struct HudShows {
    int count = 0;
};

}

// The pre-increment gives the first view model a _showsCount of 1 and the next one 2; the notice
// later tests for 1. The notice's duration is read once here, so this instance keeps it even if
// the settings change.
ExpeditionViewModel::ExpeditionViewModel(IModelsHolder& models)
    : _models(models)
    , _allTasksCompletedViewVisibilityDuration(
          models.Get<SettingsModel>().Remote().AlienMines().AllTasksCompletedNotificationVisibilityDuration())
    , _showsCount(++PerRun<HudShows>::Get().count)
{
    // Goes first, because the badge depends on the button and mine flags that it sets.
    UpdateVisibility();
    UpdateNewBadge();
    UpdateAllTasksCompletedViewVisibility(false);

    models.Get<Gameplay::GameplaySessionModel>().CurrentTaskChanged.Subscribe(
        this, &ExpeditionViewModel::UpdateVisibility);
    models.Get<InventoryModel>().GetEquipmentManager().StatsChanged.Subscribe(
        this, &ExpeditionViewModel::UpdateNewBadge);
    models.Get<ExpeditionsFacadeModel>().ExpeditionsCompleted.Subscribe(
        this, &ExpeditionViewModel::OnExpeditionsCompleted);
    models.Get<Gameplay::CharacterInteractionModel>().InteractionStarted.Subscribe(
        this, &ExpeditionViewModel::OnInteractionStarted);
}

// Runs at construction and again on each change of task. The unlock task is looked up for the
// current scene, so the same progress may show the button in one location and not in another.
void ExpeditionViewModel::UpdateVisibility()
{
    const auto& facade = _models.Get<ExpeditionsFacadeModel>();
    const Scene scene = _models.Get<ScenesModel>().CurrentScene();
    const int unlockTask =
        _models.Get<SettingsModel>().Remote().Expeditions().UnlockSettings().GetAbsoluteTaskNumber(scene);
    _expeditionButtonIsVisible.SetValue(!facade.IsExpeditionActive() && facade.ExpeditionModel().HasExpeditions(scene)
        && _models.Get<Gameplay::GameplaySessionModel>().HasReachedTask(unlockTask));
    // Uses the button value set just above. This is a plain bool, so changing it notifies nobody;
    // the view asks for it when the leave animation is due.
    _leaveExpeditionButtonCanBeVisible = !_expeditionButtonIsVisible.Value() && facade.IsCurrentlyInExpeditionScene();
    // Has to be set before UpdateNewBadge, which reads it to decide whether the mines may light
    // the badge.
    _isAlienMineAvailable.SetValue(_models.Get<Gameplay::GameplaySessionModel>().HasReachedTask(
        _models.Get<SettingsModel>().Remote().AlienMines().AlienMinesAvailabilityTask()));
    UpdateNewBadge();
}

void ExpeditionViewModel::UpdateNewBadge()
{
    // The badge belongs to the button, so a hidden button clears it whatever is new.
    if (!_expeditionButtonIsVisible.Value()) {
        _isNew.SetValue(false);
        return;
    }
    const auto& facade = _models.Get<ExpeditionsFacadeModel>();
    // The mines come first: a newly unlocked mine level lights the badge without a look at the
    // scene's expedition list.
    if (_isAlienMineAvailable.Value() && facade.AlienMinesModel().IsCurrentExpeditionNewlyUnlocked()) {
        _isNew.SetValue(true);
        return;
    }
    const auto& expeditions = facade.ExpeditionModel();
    const Scene scene = _models.Get<ScenesModel>().CurrentScene();
    bool isNew = false;
    if (const auto* list = _models.Get<SettingsModel>().Local().Expeditions().Get(scene)) {
        // Only the first new one counts: one that lacks power hides the badge, whatever comes after it.
        const auto first = std::ranges::find_if(*list,
            [&](const Ref<ExpeditionSettings>& settings) { return expeditions.IsExpeditionNew(*settings, scene); });
        ExpeditionLockReason reason = ExpeditionLockReason::None;
        // The end check must stay on the left, as it keeps the end iterator from being
        // dereferenced. The call needs a reason to write to, but the badge has no use for it. A
        // scene without a list leaves isNew false.
        isNew = first != list->end() && expeditions.IsExpeditionUnlocked(**first, scene, reason);
    }
    _isNew.SetValue(isNew);
}

// While there is a current task other than the last, the notice is hidden and its record in the
// mines model reset. With no current task, or on the last one, the mines model decides, knowing
// whether a trigger asked and whether this is the first HUD since launch. If the last task is 80,
// task 79 takes the first branch and task 80 goes on to the model.
void ExpeditionViewModel::UpdateAllTasksCompletedViewVisibility(bool onComingSoonTrigger)
{
    auto& mines = _models.Get<ExpeditionsFacadeModel>().AlienMinesModel();
    const auto& session = _models.Get<Gameplay::GameplaySessionModel>();
    if (session.CurrentTask()
        && session.CurrentAbsoluteTaskNumber() != _models.Get<SettingsModel>().GetAbsoluteLastTaskNumber()) {
        mines.ResetAllTasksCompletedNotification();
        _isAllTasksCompletedViewVisible.SetValue(false);
    } else if (mines.CanShowAllTasksCompletedNotification(onComingSoonTrigger, _showsCount == 1)) {
        // The model hears only of a change from hidden to shown, so a second trigger while the
        // notice is up is not reported again. The test has to come before SetValue, which would
        // make it fail every time.
        if (!_isAllTasksCompletedViewVisible.Value()) {
            mines.OnAllTasksCompletedNotificationShown(onComingSoonTrigger);
        }
        _isAllTasksCompletedViewVisible.SetValue(true);
    } else {
        _isAllTasksCompletedViewVisible.SetValue(false);
    }
}

void ExpeditionViewModel::OnInteractionStarted(Gameplay::IInteractable& interactable)
{
    // The pointer form of the cast gives null for other interactables, so they are ignored.
    if (dynamic_cast<const Gameplay::ComingSoonTrigger*>(&interactable)) {
        UpdateAllTasksCompletedViewVisibility(true);
    }
}

void ExpeditionViewModel::OnExpeditionsCompleted()
{
    _expeditionButtonIsVisible.SetValue(false);
    _isNew.SetValue(false);
    // Must be set before the delay is published: PlayLeaveAnimation runs in answer to that value
    // and returns at once if this flag is still false.
    _leaveExpeditionButtonCanBeVisible = true;
    _showLeaveExpeditionDelayAnimation.SetValue(LeaveDelay);
}

void ExpeditionViewModel::HandleExpeditionButtonClick()
{
    _models.Get<UIFacadeModel>().ShowExpeditionsWindow(
        ShowInHierarchyStrategy::OnTop, ExpeditionsTab::Expedition, false);
}

void ExpeditionViewModel::HandleMinesButtonClick()
{
    _models.Get<UIFacadeModel>().ShowExpeditionsWindow(
        ShowInHierarchyStrategy::OnTop, ExpeditionsTab::AlienMines, false);
}

void ExpeditionViewModel::HandleLeaveExpeditionButtonClick()
{
    _models.Get<ExpeditionsFacadeModel>().ShowResultsWindow(ShowInHierarchyStrategy::HideAllCut, false);
}

void ExpeditionView::Describe(Fields& fields)
{
    fields.Add("newBadge", _newBadge);
    fields.Add("expeditionButton", _expeditionButton);
    fields.Optional("tickSoundEffect", _tickSoundEffect);
    fields.Add("onlyExpeditionStateObj", _onlyExpeditionStateObj);
    fields.Add("expeditionAndMineStateObj", _expeditionAndMineStateObj);
    fields.Add("allTasksCompletedView", _allTasksCompletedView);
    fields.Add("allTasksCompletedAnimation", _allTasksCompletedAnimation);
    fields.Add("leaveAnimationRect", _leaveAnimationRect);
    fields.Add("leaveTickRect", _leaveTickRect);
    fields.Add("leaveAnimationCircle", _leaveAnimationCircle);
    fields.Add("leaveExpeditionButton", _leaveExpeditionButton);
}

void ExpeditionView::OnCreate()
{
    // The handlers look up _viewModel at the moment of the click, so subscribing once here serves
    // whichever view model Init bound last. Init must have run before a click can arrive.
    _expeditionButton->OnClick.Subscribe(this, [this] { _viewModel->HandleExpeditionButtonClick(); });
    _leaveExpeditionButton->OnClick.Subscribe(this, [this] { _viewModel->HandleLeaveExpeditionButtonClick(); });
    _allTasksCompletedView->Button().OnClick.Subscribe(this, [this] { _viewModel->HandleMinesButtonClick(); });
}

void ExpeditionView::OnDisable()
{
    _leaveDurationSequence.CompleteAndKill();
}

void ExpeditionView::Init(Ref<ExpeditionViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // A view may be bound again, so the leave controls go back to their starting state, an empty
    // circle and everything hidden, before the new view model is attached.
    _leaveDurationSequence.Kill();
    _leaveAnimationCircle->SetFillAmount(0.0f);
    _leaveExpeditionButton->Host().SetActive(false);
    _leaveAnimationRect->Host().SetActive(false);
    _leaveTickRect->Host().SetActive(false);

    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->ExpeditionButtonIsVisible(), _expeditionButton->Host());
    bind.Active(_viewModel->IsNew(), *_newBadge);
    // Exactly one of the two objects is active, whichever way the flag goes.
    observer.Subscribe(_viewModel->IsAlienMineAvailable(), this, [this](bool isAvailable) {
        _onlyExpeditionStateObj->SetActive(!isAvailable);
        _expeditionAndMineStateObj->SetActive(isAvailable);
    });
    observer.Subscribe(_viewModel->IsAllTasksCompletedViewVisible(), this, &ExpeditionView::ShowAllTasksCompleted);
    // No immediate call here: the value present at binding would otherwise start the leave
    // animation before any run was completed.
    observer.SubscribeWithoutImmediateCall(
        _viewModel->ShowLeaveExpeditionDelayAnimation(), this, &ExpeditionView::PlayLeaveAnimation);
}

void ExpeditionView::ShowAllTasksCompleted(bool isVisible)
{
    // Touches pass through it while it is away.
    _allTasksCompletedView->GetCanvasGroup().SetBlocksInput(isVisible);
    if (isVisible) {
        _allTasksCompletedAnimation->StartShowAnimation(_viewModel->AllTasksCompletedViewVisibilityDuration());
    } else {
        _allTasksCompletedAnimation->KillAllAnimations();
        _allTasksCompletedView->Root().Host().SetActive(false);
    }
}

void ExpeditionView::PlayLeaveAnimation(float seconds)
{
    if (!_viewModel->LeaveExpeditionButtonCanBeVisible()) {
        return;
    }
    _leaveExpeditionButton->Host().SetActive(true);
    _leaveAnimationRect->Host().SetActive(true);
    // With LeaveDelay at 3 seconds, fillSeconds is 2.95. The punch takes a fifteenth of that,
    // about 0.197, and the circle fills in the remaining 2.753 or so, so the two steps together
    // last 2.95 and end just ahead of the full delay.
    const float fillSeconds = seconds - LeaveLeadTime;
    const float punchSeconds = fillSeconds * LeavePunchShare;
    // Drops an earlier sequence, so that two never drive the same circle and scale at once.
    _leaveDurationSequence.Kill();
    _leaveDurationSequence =
        Tweens::Sequence(this)
            .Append(Tweens::To(this, Tweens::FillOf(_leaveAnimationCircle.Get()), 1.0f, fillSeconds - punchSeconds))
            .Append(Tweens::Punch(
                this, Tweens::ScaleOf(&_leaveAnimationRect->Host()), Vec3(0.1f, 0.1f, 0.0f), punchSeconds, 10, 7.0f)
                        .OnComplete([this] {
                            // Once the punch ends, the circle gives way to the tick; the leave
                            // button itself stays active.
                            _leaveAnimationRect->Host().SetActive(false);
                            _leaveTickRect->Host().SetActive(true);
                        }))
            .OnUpdate([this] {
                // The sound is an optional field in Describe, so a layout may come without one.
                if (_tickSoundEffect) {
                    VarnekAudio::Play(_tickSoundEffect);
                }
            });
}

}
