/*
 * Builds and shows one row of the expedition list, which has a locked and an unlocked face. The
 * row's view model creates both faces and picks one from the lock reason; a lack of combat power
 * alone still gives the unlocked face. Completion, novelty, texts and lock state are read once at
 * construction, so a change in them needs a new view model, while the energy colour follows the
 * inventory. A tap on start or replay passes through TryStart, which either starts the expedition
 * or opens a window about what the player is short of.
 */
#include "game/ui/expeditions/ExpeditionScenarioView.h"

#include "game/ui/hud/UIFacadeModel.h"

#include "engine/widgets/Text.h"
#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/ExpeditionSettings.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/equipment/EquipmentManager.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/expeditions/LowStatWindow.h"
#include "game/ui/shop/GetMoreItemsWindow.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

// The reason comes back through the out parameter, so the returned bool is dropped on purpose. It
// starts as None, which is what the caller gets if the check writes nothing.
ExpeditionLockReason LockReasonOf(const ExpeditionsModel& expeditions, const ExpeditionSettings& settings, Scene scene)
{
    ExpeditionLockReason reason = ExpeditionLockReason::None;
    static_cast<void>(expeditions.IsExpeditionUnlocked(settings, scene, reason));
    return reason;
}

}

LockedExpeditionScenarioViewModel::LockedExpeditionScenarioViewModel(
    const ExpeditionsModel& expeditions, const ExpeditionSettings& settings, Scene scene)
{
    _lockReason.SetValue(LockReasonOf(expeditions, settings, scene));
}

// The index counts from zero and the label from one, so index 0 reads "LEVEL 1".
UnlockedExpeditionScenarioViewModel::UnlockedExpeditionScenarioViewModel(
    IModelsHolder& models, const ExpeditionSettings& settings, int index)
    : _models(models)
    , _expeditionSettings(settings)
    , _energyValue(fmt::to_string(settings.requiredEnergy))
    , _levelText(fmt::format("LEVEL {}", index + 1))
{
    const auto& expeditions = models.Get<ExpeditionsModel>();
    const Scene scene = models.Get<ScenesModel>().CurrentScene();
    _combatPowerValue = fmt::to_string(expeditions.CalculateRequiredCombatPower(settings));
    _isCompleted = expeditions.IsExpeditionCompleted(settings, scene);
    _isNew = expeditions.IsExpeditionNew(settings, scene);
    // True for this one reason only. Any other reason leaves it false, and the row's view model
    // then shows the locked face instead.
    _isLockedByCp.SetValue(LockReasonOf(expeditions, settings, scene) == ExpeditionLockReason::LowCombatPower);
    const auto& inventory = models.Get<InventoryModel>();
    for (const Ref<ExpeditionGoalSettings>& goal : settings.goals) {
        // A null goal, or one for which no view model is made, is left out, so this list can be
        // shorter than the one in the settings.
        if (auto row = goal ? MakeExpeditionGoalViewModel(*goal, _isCompleted, inventory) : nullptr) {
            _goalsViewModels.push_back(std::move(row));
        }
    }
    // The event below reports later changes only, so the first colour has to be set here.
    UpdateEnergyColor();
    models.Get<InventoryModel>().ItemChanged.Subscribe(this, [this](ItemId item, int, const std::string&) {
        if (item == ItemId::Energy) {
            UpdateEnergyColor();
        }
    });
}

void UnlockedExpeditionScenarioViewModel::UpdateEnergyColor()
{
    // Having exactly the required amount is enough: a price of 10 is white at 10 and red at 9.
    // TryStart makes the same comparison, so the colour and the outcome of a tap agree.
    const bool isEnough = _models.Get<InventoryModel>().AmountOf(ItemId::Energy) >= _expeditionSettings.requiredEnergy;
    _energyValueColor.SetValue(isEnough ? EnoughColor : NotEnoughColor);
}

void UnlockedExpeditionScenarioViewModel::TryStart()
{
    // Until the screen is covered the window still takes taps, and what it would open next needs the scene's models.
    if (_models.Get<SceneSwitchingModel>().IsSwitchingInProgress()) {
        return;
    }
    auto& expeditions = _models.Get<ExpeditionsModel>();
    // Power is tested before energy, so a player short of both is told about power first.
    if (_isLockedByCp.Value()) {
        const float required = expeditions.CalculateRequiredCombatPower(_expeditionSettings);
        // The number is captured by value because the local is gone if the window runs this
        // callback later; the models are looked up only when it runs.
        _models.Get<UIModel>().ShowWindow<LowStatWindow>(
            this, ShowInHierarchyStrategy::OnTop, [this, required](LowStatWindow& window) {
                window.Init(Make<LowCombatPowerStatWindowViewModel>(_models.Get<InventoryModel>(),
                    _models.Get<SettingsModel>(), _models.Get<UIModel>(), _models.Get<UIFacadeModel>(), required));
            });
    } else if (_models.Get<InventoryModel>().AmountOf(ItemId::Energy) >= _expeditionSettings.requiredEnergy) {
        expeditions.StartExpedition(_expeditionSettings);
    } else {
        const int required = _expeditionSettings.requiredEnergy;
        _models.Get<UIModel>().ShowWindow<GetMoreItemsWindow>(
            this, ShowInHierarchyStrategy::OnTop, [this, required](GetMoreItemsWindow& window) {
                window.Init(Make<GetMoreItemsWindowViewModel>(ItemId::Energy, required,
                    AdPlacement::rew_GetResourcesForExpedition, _models.Get<SettingsModel>(),
                    _models.Get<InventoryModel>(), _models.Get<UIModel>(), _models.Get<PlexoraModel>(),
                    _models.Get<UIFacadeModel>()));
            });
    }
}

// Both faces are built whichever one will show, and the lock reason is then read back from the
// locked one rather than worked out again.
ExpeditionScenarioViewModel::ExpeditionScenarioViewModel(
    IModelsHolder& models, const ExpeditionSettings& settings, int index)
    : _locked(Make<LockedExpeditionScenarioViewModel>(
        models.Get<ExpeditionsModel>(), settings, models.Get<ScenesModel>().CurrentScene()))
    , _unlocked(Make<UnlockedExpeditionScenarioViewModel>(models, settings, index))
{
    const ExpeditionLockReason reason = _locked->LockReason().Value();
    // LowCombatPower gives false here, so the row keeps its unlocked face with the power warning;
    // PreviousScenarioNotComplete gives true.
    _isLocked.SetValue(reason != ExpeditionLockReason::None && reason != ExpeditionLockReason::LowCombatPower);
}

void LockedExpeditionScenarioView::Describe(Fields& fields)
{
    fields.Add("previousScenarioNotCompletedRect", _previousScenarioNotCompletedRect);
}

void LockedExpeditionScenarioView::Init(
    Ref<LockedExpeditionScenarioViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // This has to come first, since the lines after it read _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The hint shows for this single reason; under any other the locked face appears without it.
    observer.Subscribe(_viewModel->LockReason(), this, [this](ExpeditionLockReason reason) {
        _previousScenarioNotCompletedRect->SetActive(reason == ExpeditionLockReason::PreviousScenarioNotComplete);
    });
}

void UnlockedExpeditionScenarioView::Describe(Fields& fields)
{
    fields.Add("newObj", _newObj);
    fields.Add("completeObj", _completeObj);
    fields.Add("cpBannedObj", _cpBannedObj);
    fields.Add("levelLabel", _levelLabel);
    fields.Add("combatPowerLabel", _combatPowerLabel);
    fields.Add("energyLabel", _energyLabel);
    fields.Add("startButton", _startButton);
    fields.Add("replayButton", _replayButton);
    fields.Add("goalsHolder", _goalsHolder);
    fields.Add("goalViewPrototype", _goalViewPrototype);
    // The one field that a layout may omit; the member has a default colour of its own.
    fields.Optional("notEnoughCpColor", _notEnoughCpColor);
}

void UnlockedExpeditionScenarioView::OnCreate()
{
    // Subscribed once at creation rather than in Init, so a view given another view model does not
    // answer a tap twice. The handlers read _viewModel at the moment of the tap and so reach the
    // current one.
    _startButton->OnClick.Subscribe(this, [this] { _viewModel->HandleStartButtonClick(); });
    _replayButton->OnClick.Subscribe(this, [this] { _viewModel->HandleReplayButtonClick(); });
}

void UnlockedExpeditionScenarioView::Init(Ref<UnlockedExpeditionScenarioViewModel> viewModel,
    const Handle<ScrollView>& scrollView, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->EnergyValueColor(), this, [this](Color color) { _energyLabel->SetColor(color); });
    // The handler also runs at once with the current value, which sets the badges and the power
    // colour for the first time.
    observer.Subscribe(_viewModel->IsLockedByCp(), this, &UnlockedExpeditionScenarioView::ShowLockByCp);
    _combatPowerLabel->SetText(_viewModel->CombatPowerValue());
    _levelLabel->SetText(_viewModel->LevelText());
    _energyLabel->SetText(_viewModel->EnergyValue());
    // Exactly one of the two buttons is visible, chosen by whether the scenario has been
    // completed.
    _startButton->Host().SetActive(!_viewModel->IsCompleted());
    _replayButton->Host().SetActive(_viewModel->IsCompleted());
    _startButton->SetParentScrollRect(scrollView);
    _replayButton->SetParentScrollRect(scrollView);
    _instantiatedGoalViews.Show(_viewModel->GoalsViewModels(), *_goalViewPrototype, *_goalsHolder,
        [](ExpeditionGoalView& view, const Ref<IExpeditionGoalViewModel>& goal) { view.Init(*goal); });
}

void UnlockedExpeditionScenarioView::ShowLockByCp(bool isLockedByCp)
{
    // The power ban takes the place of both badges: a completed scenario that the player is now
    // too weak for shows the ban and not the completed mark.
    _newObj->SetActive(_viewModel->IsNew() && !isLockedByCp);
    _completeObj->SetActive(_viewModel->IsCompleted() && !isLockedByCp);
    _combatPowerLabel->SetColor(isLockedByCp ? _notEnoughCpColor : Color(1.0f, 1.0f, 1.0f, 1.0f));
    _cpBannedObj->SetActive(isLockedByCp);
}

void ExpeditionScenarioView::Describe(Fields& fields)
{
    fields.Add("root", _root);
    fields.Add("lockedState", _lockedState);
    fields.Add("unlockedState", _unlockedState);
}

void ExpeditionScenarioView::Init(Ref<ExpeditionScenarioViewModel> viewModel, IReactivePropertyObserver& observer,
    const Handle<ScrollView>& scrollView)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The immediate first call matters here, as nothing else in Init chooses the visible face.
    observer.Subscribe(_viewModel->IsLocked(), this, [this](bool isLocked) {
        _lockedState->Host().SetActive(isLocked);
        _unlockedState->Host().SetActive(!isLocked);
    });
    // Both faces are filled, the hidden one included, so a change of the lock only has to swap
    // which one is active.
    _lockedState->Init(_viewModel->LockedStateViewModel(), observer);
    _unlockedState->Init(_viewModel->UnlockedStateViewModel(), scrollView, observer);
}

}
