/*
 * Splits the shaft into view models, which turn game state into texts, flags and indices, and
 * components, which show them and follow their changes. StartAlienMinesViewModel holds a model for
 * each cell, which in turn holds the model of its unlocked face, and the views are nested the same
 * way. StartAlienMinesView needs Init before PlayInitialAnimation, which uses the view model
 * without a check. The view models keep plain references to the game's models, so those must
 * outlive them.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/expeditions/ExpeditionGoalView.h"
#include "game/ui/hud/resources/ResourcesPanelItemViewModel.h"

namespace Dustreach {
class AlienMinesModel;
class IModelsHolder;
}

namespace Engine {
class Image;
class Mask;
class RectTransform;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class ResourcesPanelItemView;

/// What the shaft plays when the tab is shown.
ENGINE_ENUM(StartAlienMinesAnimationType, None = 0, FirstLevelInGroup = 1, NextLevel = 2, TransitionToNextGroup = 3,
    NoMoreLevels = 4);

/// The face of a level that has been reached: its name, the power it needs, its goals and, while it is the current
/// level, its start button.
class UnlockedAlienMinesLevelViewModel final : public ViewModel {
public:
    UnlockedAlienMinesLevelViewModel(IModelsHolder& models, int levelIndex);

    // The power this level asks for, whereas the method of the same name in
    // StartAlienMinesViewModel gives the player's own.
    [[nodiscard]] const std::string& CombatPowerValue() const { return _combatPowerValueStr; }
    [[nodiscard]] const std::string& LevelText() const { return _levelText; }
    [[nodiscard]] bool IsNew() const { return _isNew; }
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] const IReactiveProperty<bool>& IsLockedByCp() const { return _isLockedByCp; }
    [[nodiscard]] const std::vector<Ref<IExpeditionGoalViewModel>>& GoalsViewModels() const { return _goalsViewModels; }

    // Starts the expedition when the player is strong enough and otherwise opens the low-power
    // window; during a scene switch it does nothing.
    void HandleStartButtonClick();

private:
    ReactiveProperty<bool> _isLockedByCp;
    IModelsHolder& _models;
    std::vector<Ref<IExpeditionGoalViewModel>> _goalsViewModels;
    int _levelIndex;
    // Kept as a number beside its text, because the low-power window takes the number.
    float _cpRequirement;
    std::string _combatPowerValueStr;
    std::string _levelText;
    bool _isCompleted;
    bool _isNew;
};

/// One cell of the shaft.
class AlienMinesLevelViewModel final : public ViewModel {
public:
    AlienMinesLevelViewModel(IModelsHolder& models, int levelIndex);

    /// Above the current level.
    [[nodiscard]] const IReactiveProperty<bool>& IsLocked() const { return _isLocked; }
    [[nodiscard]] const Ref<UnlockedAlienMinesLevelViewModel>& Unlocked() const { return _unlocked; }

private:
    ReactiveProperty<bool> _isLocked;
    // Made for a locked cell too, so the view can bind it without a null check.
    Ref<UnlockedAlienMinesLevelViewModel> _unlocked;
};

/// The mines tab: one group of levels at a time, the progress through it, and the way the rope moves to the current
/// level.
class StartAlienMinesViewModel final : public ViewModel {
public:
    /// `setInteractable` holds the window's input while the shaft moves on to the next group.
    StartAlienMinesViewModel(IModelsHolder& models, std::function<void(bool)> setInteractable);

    [[nodiscard]] const std::string& CombatPowerValue() const { return _combatPowerValue; }
    [[nodiscard]] const Ref<ResourcesPanelItemViewModel>& PoisonViewModel() const { return _poisonViewModel; }
    [[nodiscard]] const Ref<ResourcesPanelItemViewModel>& CrystalsViewModel() const { return _crystalsViewModel; }
    [[nodiscard]] const IReactiveProperty<float>& ProgressBarValue() const { return _progressBarValue; }
    [[nodiscard]] const IReactiveProperty<std::string>& ProgressValue() const { return _progressValue; }
    /// Positions in the group.
    [[nodiscard]] const IReactiveProperty<int>& NewActiveViewIndex() const { return _newActiveViewIndex; }
    // -1 while no level has been seen. It dates from the last rebuild and does not follow the game
    // model in between.
    [[nodiscard]] const IReactiveProperty<int>& LastSeenViewIndex() const { return _lastSeenViewIndex; }
    [[nodiscard]] StartAlienMinesAnimationType AnimationTypeType() const { return _animationType; }
    [[nodiscard]] const IReactiveListProperty<Ref<AlienMinesLevelViewModel>>& AlienMinesViewModels() const
    {
        return _alienMinesModels;
    }

    /// The tab has shown the current level.
    void HandleViewBeingSeen();
    /// Builds the next group's cells, into whose first the character is lowered.
    void HandleGroupChange();
    // MoveRope calls this before the character drops out, and its counterpart after the slide into
    // the new group. The callback is invoked unchecked, so the constructor must be given a
    // non-empty function.
    void HandleAnimationStart() { _isInteractableCallback(false); }
    void HandleAnimationEnd() { _isInteractableCallback(true); }
    void ResetAnimation() { _animationType = StartAlienMinesAnimationType::None; }

private:
    // Works out the group from the last seen level, refreshes the progress and then publishes a
    // new list of cells, in that order.
    void RebuildCells();
    void UpdateProgress();

    IModelsHolder& _models;
    AlienMinesModel& _alienMinesModel;
    // Replaced as a whole on a rebuild, which makes StartAlienMinesView draw its cells again.
    ReactiveListProperty<Ref<AlienMinesLevelViewModel>> _alienMinesModels;
    ReactiveProperty<float> _progressBarValue;
    ReactiveProperty<std::string> _progressValue;
    ReactiveProperty<int> _newActiveViewIndex;
    ReactiveProperty<int> _lastSeenViewIndex;
    std::string _combatPowerValue;
    Ref<ResourcesPanelItemViewModel> _poisonViewModel;
    Ref<ResourcesPanelItemViewModel> _crystalsViewModel;
    // Decides which cell is lit, where the rope starts and how it moves, so it has to be set
    // before the list of cells changes.
    StartAlienMinesAnimationType _animationType = StartAlienMinesAnimationType::None;
    int _max;
    bool _hasMoreLevels;
    // The size of the group at construction, used there to choose the animation; RebuildCells
    // counts afresh.
    int _levelCount = 0;
    // Never below 1, since it serves as a divisor.
    int _levelsPerGroup;
    std::function<void(bool)> _isInteractableCallback;
    // Counted from zero, and kept by RebuildCells within the last group that has levels.
    int _group = 0;
};

// Shows the open face of a cell. It does not decide whether the level is reached:
// AlienMinesLevelView switches its host on and off.
class UnlockedAlienMinesLevelView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<UnlockedAlienMinesLevelViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView& scroll);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowLockByCp(bool isLockedByCp);

    Handle<SceneObject> _newObj;
    Handle<UIButton> _startButton;
    Handle<Text> _levelLabel;
    Handle<Text> _combatPowerLabel;
    // Used for the required power while the player falls short of it; otherwise the label is
    // white.
    Color _notEnoughCpColor{1.0f, 0.0f, 0.0f, 1.0f};
    Handle<SceneObject> _cpBannedObj;
    Handle<SceneObject> _completeObj;
    Handle<SceneObject> _completedTextObj;
    Handle<SceneObject> _goalsHolder;
    Asset<Template> _goalViewPrototype;
    ViewList<ExpeditionGoalView> _instantiatedGoalViews;
    Ref<UnlockedAlienMinesLevelViewModel> _viewModel;
};

// Shows one of two faces, locked or unlocked, and lends out the rects by which the shaft measures
// the cell and moves its light.
class AlienMinesLevelView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<AlienMinesLevelViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView& scroll);
    [[nodiscard]] RectTransform& Rect() const { return *_rectTransform; }
    // Its y is an offset from the resting place inside the cell, with 0 at rest.
    [[nodiscard]] RectTransform& LightRect() const { return *_lightRect; }
    void SetMaskEnabled(bool isEnabled);

private:
    Handle<RectTransform> _rectTransform;
    Handle<SceneObject> _lockedAlienMinesLevelView;
    Handle<UnlockedAlienMinesLevelView> _unlockedAlienMinesLevelView;
    Handle<RectTransform> _lightRect;
    Handle<Mask> _mask2D;
    Ref<AlienMinesLevelViewModel> _viewModel;
};

/// The rope that hangs from the top of the shaft, and the man at its end.
class RopeView final : public Component {
public:
    static constexpr float ExtraRopeLengthToReachCharacter = 100.0f;

    void Describe(Fields& fields) override;

    /// y is measured from the top of the shaft, and is negative below it.
    void Position(float y);

private:
    void OnCreate() override;

    Handle<RectTransform> _rope;
    Handle<RectTransform> _character;
    float _initialRopeOffset = 0.0f;
};

// Draws the cells and drives the rope. Placing and playing are separate steps: the starting pose
// is set on Init or on enabling, and PlayInitialAnimation moves on from there.
class StartAlienMinesView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<StartAlienMinesViewModel> viewModel, IReactivePropertyObserver& observer);
    /// When the tab has been shown.
    void PlayInitialAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawCells(const IReactiveListProperty<Ref<AlienMinesLevelViewModel>>& cells);
    void PlaceInitially();
    // Plays the animation for the current type, and after a change of group awaits a second run of
    // itself.
    Routine MoveRope();
    // `from` is measured like the result of RopePointOf, and `cell` must be a valid index.
    Routine Slide(float from, int cell);
    // The tween may be awaited, as MoveRope does, or left to run beside other motion, as in Slide.
    Tween CentreOn(int cell);

    [[nodiscard]] int CellCount() const;
    // The index must lie between 0 and CellCount() - 1.
    [[nodiscard]] AlienMinesLevelView& Cell(int index) const;
    // The y of the cell's centre, in the measure that RopeView::Position takes.
    [[nodiscard]] float RopePointOf(int cell) const;
    void PlaceExit();

    Asset<Template> _alienMinesLevelViewPrototype;
    Handle<Text> _combatPowerLevel;
    Handle<Text> _progressValue;
    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _alienMinesHolder;
    Handle<Image> _progressFiller;
    Handle<RopeView> _ropeView;
    Handle<RectTransform> _exitBack;
    Handle<RectTransform> _exitFront;
    Handle<ResourcesPanelItemView> _poisonView;
    Handle<ResourcesPanelItemView> _crystalsView;
    Ref<StartAlienMinesViewModel> _viewModel;
    // Not owned, and null until Init.
    IReactivePropertyObserver* _reactivePropertyObserver = nullptr;
    ViewList<AlienMinesLevelView> _instantiatedAlienMineViews;
    // Kept so that disabling the view or playing again can stop a move under way.
    RoutineHandle _ropeRoutine;
};

}
