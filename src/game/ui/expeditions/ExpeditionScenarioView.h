/*
 * Declares the view models and views behind one row of the expedition list.
 * ExpeditionScenarioViewModel owns a locked and an unlocked view model, and ExpeditionScenarioView
 * hands them to the two matching child views. Values that can change are exposed as reactive
 * properties that the views subscribe to through an observer passed into Init; the rest are plain
 * getters read once. A view must be given its view model through Init before its buttons can be
 * used.
 */
#pragma once

#include "engine/widgets/RectTransform.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/expeditions/ExpeditionGoalView.h"

namespace Dustreach {
class IModelsHolder;
struct ExpeditionSettings;
}

namespace Engine {
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

// Holds the lock reason as it was at construction and does not follow later progress.
class LockedExpeditionScenarioViewModel final : public ViewModel {
public:
    LockedExpeditionScenarioViewModel(
        const ExpeditionsModel& expeditions, const ExpeditionSettings& settings, Scene scene);

    [[nodiscard]] const IReactiveProperty<ExpeditionLockReason>& LockReason() const { return _lockReason; }

private:
    // The starting value is a placeholder: the constructor replaces it before anyone can read it.
    ReactiveProperty<ExpeditionLockReason> _lockReason{ExpeditionLockReason::LowCombatPower};
};

/// A scenario that can be started, or is held back only by the player's power. Only the energy's colour follows the
/// inventory while the window is open.
class UnlockedExpeditionScenarioViewModel final : public ViewModel {
public:
    static constexpr Color NotEnoughColor{1.0f, 0.302f, 0.172f, 1.0f};
    static constexpr Color EnoughColor{1.0f, 1.0f, 1.0f, 1.0f};

    UnlockedExpeditionScenarioViewModel(IModelsHolder& models, const ExpeditionSettings& settings, int index);

    [[nodiscard]] const std::string& CombatPowerValue() const { return _combatPowerValue; }
    [[nodiscard]] const std::string& EnergyValue() const { return _energyValue; }
    [[nodiscard]] const std::string& LevelText() const { return _levelText; }
    [[nodiscard]] const IReactiveProperty<Color>& EnergyValueColor() const { return _energyValueColor; }
    [[nodiscard]] bool IsNew() const { return _isNew; }
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] const IReactiveProperty<bool>& IsLockedByCp() const { return _isLockedByCp; }
    [[nodiscard]] const std::vector<Ref<IExpeditionGoalViewModel>>& GoalsViewModels() const { return _goalsViewModels; }

    // Replay and start take the same path, so a replay needs the same power and energy as a first
    // run.
    void HandleReplayButtonClick() { TryStart(); }
    void HandleStartButtonClick() { TryStart(); }

private:
    void TryStart();
    void UpdateEnergyColor();

    IModelsHolder& _models;
    // Both references are borrowed and are read again on inventory changes and taps, so the models
    // and the settings must outlive this object.
    const ExpeditionSettings& _expeditionSettings;
    ReactiveProperty<Color> _energyValueColor;
    // Set in the constructor and not refreshed. A player who gains power while the row is open
    // still gets the low power window from TryStart until the row is built anew.
    ReactiveProperty<bool> _isLockedByCp;
    std::string _combatPowerValue;
    std::string _energyValue;
    std::string _levelText;
    bool _isCompleted = false;
    bool _isNew = false;
    std::vector<Ref<IExpeditionGoalViewModel>> _goalsViewModels;
};

// Decides which face the row shows and keeps both view models alive for it.
class ExpeditionScenarioViewModel final : public ViewModel {
public:
    ExpeditionScenarioViewModel(IModelsHolder& models, const ExpeditionSettings& settings, int index);

    /// Waiting for the scenario before it. One that only wants more power is not locked.
    [[nodiscard]] const IReactiveProperty<bool>& IsLocked() const { return _isLocked; }
    [[nodiscard]] const Ref<LockedExpeditionScenarioViewModel>& LockedStateViewModel() const { return _locked; }
    [[nodiscard]] const Ref<UnlockedExpeditionScenarioViewModel>& UnlockedStateViewModel() const { return _unlocked; }

private:
    // Worked out once from the locked view model's reason, so unlocking the scenario later does
    // not flip an existing row.
    ReactiveProperty<bool> _isLocked;
    Ref<LockedExpeditionScenarioViewModel> _locked;
    Ref<UnlockedExpeditionScenarioViewModel> _unlocked;
};

// Face of a row that cannot be played yet, with a hint when the previous scenario is what holds it
// back.
class LockedExpeditionScenarioView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<LockedExpeditionScenarioViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<SceneObject> _previousScenarioNotCompletedRect;
    Ref<LockedExpeditionScenarioViewModel> _viewModel;
};

// Face of a playable row: price, required power, goals, and either the start or the replay button.
class UnlockedExpeditionScenarioView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A drag that starts on its buttons scrolls the list.
    void Init(Ref<UnlockedExpeditionScenarioViewModel> viewModel, const Handle<ScrollView>& scrollView,
        IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    // Reads IsNew and IsCompleted from _viewModel, so it must not run before Init has stored one.
    void ShowLockByCp(bool isLockedByCp);

    Handle<SceneObject> _newObj;
    Handle<SceneObject> _completeObj;
    Handle<SceneObject> _cpBannedObj;
    Handle<Text> _levelLabel;
    Handle<Text> _combatPowerLabel;
    Handle<Text> _energyLabel;
    Handle<UIButton> _startButton;
    Handle<UIButton> _replayButton;
    Handle<SceneObject> _goalsHolder;
    Asset<Template> _goalViewPrototype;
    // Tints the required power when the player falls short of it. Plain red applies unless the
    // layout supplies a colour.
    Color _notEnoughCpColor{1.0f, 0.0f, 0.0f, 1.0f};
    Ref<UnlockedExpeditionScenarioViewModel> _viewModel;
    // Goal rows made from the prototype under the holder, filled from the view model's goals on
    // each Init.
    ViewList<ExpeditionGoalView> _instantiatedGoalViews;
};

/// ui/expeditions/scenario: one row of the expedition tab, showing one of its two faces.
class ExpeditionScenarioView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ExpeditionScenarioViewModel> viewModel, IReactivePropertyObserver& observer,
        const Handle<ScrollView>& scrollView);
    // The rectangle that the list scrolls to when it brings this row into focus. Dereferences the
    // handle, so the field must be bound.
    [[nodiscard]] RectTransform& Root() const { return *_root; }

private:
    Handle<RectTransform> _root;
    Handle<LockedExpeditionScenarioView> _lockedState;
    Handle<UnlockedExpeditionScenarioView> _unlockedState;
    Ref<ExpeditionScenarioViewModel> _viewModel;
};

}
