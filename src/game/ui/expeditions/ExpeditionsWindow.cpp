/*
 * Runs the window that holds the expedition list and the alien mines as two tabs. The window's
 * view model picks the first tab, and later taps change its Tab property; the window reacts by
 * swapping the visible side, initialising it and playing its animation. On the expedition side,
 * Init fills the rows and notes the last playable one, and OnShowingCompleted then scrolls to it,
 * so the two must run in that order. Input is blocked while the mines report an animation or a
 * scene switch is in progress.
 */
#include "game/ui/expeditions/ExpeditionsWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "framework/screen/ScrollRectExtensions.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/tasks/Task.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/equipment/EquipmentManager.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/ui/hud/resources/ResourcesPanelItemView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float FocusSpeed = 0.35f;
constexpr float FocusMaxDuration = 1.0f;

}

StartExpeditionViewModel::StartExpeditionViewModel(IModelsHolder& models)
{
    const auto& settings = models.Get<SettingsModel>();
    // Without settings for energy the view model stays null, and the view hides the energy panel.
    if (const ItemSettings* energy = settings.Local().Items().Get(ItemId::Energy)) {
        _energyViewModel = Make<ResourcesPanelItemViewModel>(*energy, false, models);
    }
    _combatPowerValue =
        fmt::to_string(models.Get<InventoryModel>().GetEquipmentManager().GetCombatStatValue(CombatStat::CombatPower));

    // A location without expeditions shows an empty list.
    const Scene scene = models.Get<ScenesModel>().CurrentScene();
    const ExpeditionsSettings::List* expeditions = settings.Local().Expeditions().Get(scene);
    const int count = expeditions ? static_cast<int>(expeditions->size()) : 0;
    // The model gives the index of the last completed expedition, so adding one turns it into a
    // count: index 2 of 5 gives "3/5" and a bar at 0.6, and index -1 gives 0.
    const int completed = models.Get<ExpeditionsModel>().GetLastCompletedExpeditionIndex(scene) + 1;
    _progressBarText = fmt::format("{}/{}", completed, count);
    // An empty list would divide by zero, so the bar is left at nothing.
    _progressBarValue = count > 0 ? static_cast<float>(completed) / static_cast<float>(count) : 0.0f;
    for (int index = 0; index < count; ++index) {
        _scenariosViewModels.push_back(Make<ExpeditionScenarioViewModel>(models, *(*expeditions)[index], index));
    }
}

void StartExpeditionView::Describe(Fields& fields)
{
    fields.Add("combatPowerLabel", _combatPowerLabel);
    fields.Add("energyView", _energyView);
    fields.Add("progressLabel", _progressLabel);
    fields.Add("progressImage", _progressImage);
    fields.Add("scenarioViewPrototype", _scenarioViewPrototype);
    fields.Add("scenariosHolder", _scenariosHolder);
    fields.Add("scrollRect", _scrollRect);
}

void StartExpeditionView::Init(Ref<StartExpeditionViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The panel is switched on or off each time, since a reused view may have been left in the
    // other state.
    _energyView->Host().SetActive(static_cast<bool>(_viewModel->EnergyViewModel()));
    if (_viewModel->EnergyViewModel()) {
        _energyView->Init(_viewModel->EnergyViewModel(), observer);
    }
    _combatPowerLabel->SetText(_viewModel->CombatPowerValue());
    _progressImage->SetFillAmount(_viewModel->ProgressBarValue());
    _progressLabel->SetText(_viewModel->ProgressBarText());
    _instantiatedScenarioViews.Show(_viewModel->ScenariosViewModels(), *_scenarioViewPrototype, *_scenariosHolder,
        [this, &observer](ExpeditionScenarioView& view, const Ref<ExpeditionScenarioViewModel>& scenario) {
            // The row gets the list's scroll view so that its buttons can pass drags on to it.
            view.Init(scenario, observer, _scrollRect);
        });
    // Later rows overwrite earlier ones, so the highest unlocked index wins: with rows 0 to 2 open
    // and 3 locked it is 2. Rows that lack only combat power count as open.
    for (int index = 0; index < std::ssize(_viewModel->ScenariosViewModels()); ++index) {
        if (!_viewModel->ScenariosViewModels()[index]->IsLocked().Value()) {
            _lastAvailableExpeditionIndex = index;
        }
    }
}

void StartExpeditionView::OnShowingCompleted()
{
    const auto& rows = _instantiatedScenarioViews.Views();
    // The index starts at 0 even when there are no rows, so the upper bound is what protects an
    // empty list. A hidden row is not scrolled to either.
    if (_lastAvailableExpeditionIndex < 0 || _lastAvailableExpeditionIndex >= std::ssize(rows)
        || !rows[_lastAvailableExpeditionIndex]->Host().IsActive()) {
        return;
    }
    // The earlier tween is stopped first, or two of them would move the same scroll view.
    _focusingAnimation.Kill();
    _focusingAnimation =
        FocusOnItemAsync(*_scrollRect, rows[_lastAvailableExpeditionIndex]->Root(), FocusSpeed, FocusMaxDuration, true);
}

void StartExpeditionView::ResetAnimation()
{
    _scrollRect->SetNormalizedPosition(Vec2(1.0f, 1.0f));
    // The index found by Init is lost here, so Init has to run again before the next focus can
    // reach the right row.
    _lastAvailableExpeditionIndex = 0;
    _focusingAnimation.Kill();
}

namespace {

/// After the story has ended the mines are open whatever the threshold.
bool AreAlienMinesAvailable(const IModelsHolder& models)
{
    const Gameplay::Task* task = models.Get<Gameplay::GameplaySessionModel>().CurrentTask();
    const SettingsModel& settings = models.Get<SettingsModel>();
    // The null test comes first because the comparison reads the task. The threshold itself is
    // included: with a threshold of 12, task 12 opens the mines and task 11 does not.
    return !task
        || settings.GetAbsoluteTaskNumber(task->Settings())
        >= settings.Remote().AlienMines().AlienMinesAvailabilityTask();
}

bool AreAllExpeditionsCompleted(const IModelsHolder& models)
{
    const Scene scene = models.Get<ScenesModel>().CurrentScene();
    const ExpeditionsSettings::List* list = models.Get<SettingsModel>().Local().Expeditions().Get(scene);
    const int count = list ? static_cast<int>(list->size()) : 0;
    // With 5 expeditions this holds once the last completed index is 4. A location with none also
    // counts as completed when the index is -1, as 0 equals 0.
    return models.Get<ExpeditionsModel>().GetLastCompletedExpeditionIndex(scene) + 1 == count;
}

}

// The mines' callback uses _isInteractable, _isAnimating and _sceneSwitchingModel. They are
// declared before _alienMinesViewModel and so already exist if it is called during construction;
// keep that order in the class.
ExpeditionsWindowViewModel::ExpeditionsWindowViewModel(IModelsHolder& models, ExpeditionsTab tab, bool forceTab)
    : _uiModel(models.Get<UIModel>())
    , _sceneSwitchingModel(models.Get<SceneSwitchingModel>())
    , _isAlienMinesAvailable(AreAlienMinesAvailable(models))
    , _alienMinesViewModel(Make<StartAlienMinesViewModel>(models,
          [this](bool isInteractable) {
              _isAnimating = !isInteractable;
              UpdateInteractable();
          }))
    , _expeditionViewModel(Make<StartExpeditionViewModel>(models))
{
    _sceneSwitchingModel.SwitchingStarted.Subscribe(this, [this](bool) { UpdateInteractable(); });
    // A location whose expeditions are all done opens on the mines, unless the caller insists.
    const bool opensOnMines =
        !forceTab && tab == ExpeditionsTab::Expedition && _isAlienMinesAvailable && AreAllExpeditionsCompleted(models);
    // Only a request for the expedition tab can be redirected; any other value is passed on as it
    // came.
    _tab.SetValue(opensOnMines ? ExpeditionsTab::AlienMines : tab);
}

void ExpeditionsWindowViewModel::UpdateInteractable()
{
    // Two independent causes are combined, so the end of an animation does not unblock input while
    // a scene switch is under way.
    _isInteractable.SetValue(!_isAnimating && !_sceneSwitchingModel.IsSwitchingInProgress());
}

void ExpeditionsWindowViewModel::HandleCloseButtonClick()
{
    _uiModel.HideWindow<ExpeditionsWindow>();
}

void ExpeditionsWindowViewModel::HandleAlienMinesToggle()
{
    // While the mines are locked a tap on their tab does nothing.
    if (_isAlienMinesAvailable) {
        _tab.SetValue(ExpeditionsTab::AlienMines);
    }
}

void ExpeditionsWindowViewModel::HandleExpeditionToggle()
{
    // The mines are reset while their side is still active; the change of tab on the next line
    // makes the window hide it.
    _alienMinesViewModel->ResetAnimation();
    _tab.SetValue(ExpeditionsTab::Expedition);
}

void ExpeditionsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("startExpeditionView", _startExpeditionView);
    fields.Add("startAlienMinesView", _startAlienMinesView);
    fields.Add("closeButton", _closeButton);
    fields.Add("backgroundCloseButton", _backgroundCloseButton);
    fields.Add("tabs", _tabs);
    fields.Add("alienMinesTabActiveState", _alienMinesTabActiveState);
    fields.Add("alienMinesTabButton", _alienMinesTabButton);
    fields.Add("expeditionsTabActiveState", _expeditionsTabActiveState);
    fields.Add("expeditionsTabButton", _expeditionsTabButton);
    fields.Add("inputBlocker", _inputBlocker);
    fields.Add("alienMinesIcon", _alienMinesIcon);
    fields.Add("alienMinesLockIcon", _alienMinesLockIcon);
}

void ExpeditionsWindow::OnCreate()
{
    UIEntity::OnCreate();
    // The button and the backdrop close the window in the same way.
    for (const auto& button : {_closeButton, _backgroundCloseButton}) {
        button->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    }
    _expeditionsTabButton->OnClick.Subscribe(this, [this] { _viewModel->HandleExpeditionToggle(); });
    _alienMinesTabButton->OnClick.Subscribe(this, [this] { _viewModel->HandleAlienMinesToggle(); });
}

void ExpeditionsWindow::Init(Ref<ExpeditionsWindowViewModel> viewModel)
{
    // Forgets the tab of an earlier showing. Otherwise SetTab at the end would return early when
    // the same tab opens again, and the side would keep its old view model.
    _tab = ExpeditionsTab::Unset;
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The first tab is set by the last line of Init instead, because its animation has to wait
    // until the window has finished showing.
    SubscribeWithoutImmediateCall(_viewModel->Tab(), this, [this](ExpeditionsTab tab) {
        SetTab(tab);
        PlayTabAnimation();
    });
    Subscribe(
        _viewModel->IsInteractable(), this, [this](bool isInteractable) { _inputBlocker->SetActive(!isInteractable); });
    _alienMinesIcon->SetActive(_viewModel->IsAlienMinesAvailable());
    _alienMinesLockIcon->SetActive(!_viewModel->IsAlienMinesAvailable());
    SetTab(_viewModel->Tab().Value());
}

void ExpeditionsWindow::SetTab(ExpeditionsTab tab)
{
    // Choosing the tab already shown must not initialise its side again.
    if (tab == _tab) {
        return;
    }
    if (tab == ExpeditionsTab::AlienMines) {
        _tab = tab;
        // Stops the focusing tween before the list is hidden, so that it does not go on scrolling
        // an inactive view.
        _startExpeditionView->ResetAnimation();
        ShowSide(true);
        // A side is initialised when its tab is chosen, not when the window opens, and again on
        // each return to it. The window itself serves as the observer.
        _startAlienMinesView->Init(_viewModel->AlienMinesViewModel(), *this);
    } else if (tab == ExpeditionsTab::Expedition) {
        _tab = tab;
        ShowSide(false);
        _startExpeditionView->Init(_viewModel->ExpeditionViewModel(), *this);
    } else {
        // _tab and both sides stay as they were. After Init that means Unset, for which
        // PlayTabAnimation does nothing.
        OrvoLogger::LogError("Type {} not supported", EnumName(tab));
    }
}

void ExpeditionsWindow::ShowSide(bool isAlienMines)
{
    _startAlienMinesView->Host().SetActive(isAlienMines);
    _startExpeditionView->Host().SetActive(!isAlienMines);
    // Each tab has a marker for the active state and a button for the inactive one, and they swap,
    // so the current tab offers nothing to tap.
    _alienMinesTabActiveState->SetActive(isAlienMines);
    _alienMinesTabButton->Host().SetActive(!isAlienMines);
    _expeditionsTabActiveState->SetActive(!isAlienMines);
    _expeditionsTabButton->Host().SetActive(isAlienMines);
}

void ExpeditionsWindow::PlayTabAnimation()
{
    // Reached both from a change of tab and from the end of the window's showing; the side must
    // have been initialised by SetTab before either.
    if (_tab == ExpeditionsTab::AlienMines) {
        _startAlienMinesView->PlayInitialAnimation();
    } else if (_tab == ExpeditionsTab::Expedition) {
        _startExpeditionView->OnShowingCompleted();
    }
}

void ExpeditionsWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    PlayTabAnimation();
}

void ExpeditionsWindow::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    // Ends any focusing still running and rewinds the list, so the next showing does not start
    // from the old scroll position.
    _startExpeditionView->ResetAnimation();
}

}
