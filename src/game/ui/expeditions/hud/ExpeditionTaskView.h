#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/ui/common/ViewList.h"

namespace Dustreach {
class ExpeditionGoal;
class ExpeditionsFacadeModel;
class FlyingResourcesModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

class CollectedCrystalsView;
class CollectedCrystalsViewModel;

/// One goal of the run: its icon, how far it has got, and a mark once it holds. It keeps the goal alive, so that it
/// may outlive the run.
class ExpeditionTaskGoalViewModel final : public ViewModel {
public:
    static constexpr Color NotCompletedColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color CompletedColor{1.0f, 1.0f, 1.0f, 1.0f};

    explicit ExpeditionTaskGoalViewModel(Ref<ExpeditionGoal> goal);

    [[nodiscard]] Asset<Sprite> GoalIcon() const { return _goalIcon; }
    [[nodiscard]] const IReactiveProperty<std::string>& GoalProgress() const { return _goalProgress; }
    /// May pass 1: kills beyond the count still count.
    [[nodiscard]] const IReactiveProperty<float>& GoalProgressPercent() const { return _goalProgressPercent; }
    [[nodiscard]] const IReactiveProperty<Color>& ProgressColor() const { return _progressColor; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCompletedStateVisible() const { return _isCompletedStateVisible; }

private:
    void UpdateProgress();
    void OnCompleted();

    Asset<Sprite> _goalIcon;
    ReactiveProperty<std::string> _goalProgress;
    ReactiveProperty<float> _goalProgressPercent;
    ReactiveProperty<Color> _progressColor;
    ReactiveProperty<bool> _isCompletedStateVisible;
    Ref<ExpeditionGoal> _expeditionGoal;
};

/// The objectives of the running run. Made only while a run is on.
class ExpeditionTaskViewModel final : public ViewModel {
public:
    ExpeditionTaskViewModel(const ExpeditionsFacadeModel& expeditions, FlyingResourcesModel& flyingResources);

    [[nodiscard]] const std::vector<Ref<ExpeditionTaskGoalViewModel>>& GoalsViewModels() const
    {
        return _goalsViewModels;
    }
    [[nodiscard]] const std::string& Title() const { return _title; }
    /// In the mines only.
    [[nodiscard]] bool IsCollectedCrystalsVisible() const { return _isCollectedCrystalsVisible; }
    [[nodiscard]] const Ref<CollectedCrystalsViewModel>& CollectedCrystals() const { return _collectedCrystals; }

private:
    std::vector<Ref<ExpeditionTaskGoalViewModel>> _goalsViewModels;
    bool _isCollectedCrystalsVisible = false;
    std::string _title = "OBJECTIVES";
    Ref<CollectedCrystalsViewModel> _collectedCrystals;
};

class ExpeditionTaskGoalView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ExpeditionTaskGoalViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _goalImage;
    Handle<Image> _progressBarImage;
    Handle<Text> _goalProgressLabel;
    Handle<SceneObject> _completedState;
    Ref<ExpeditionTaskGoalViewModel> _viewModel;
};

/// ui/hud/objectives: the panel of a run's goals, which slides down from above the screen.
class ExpeditionTaskView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ExpeditionTaskViewModel> viewModel, IReactivePropertyObserver& observer);
    void PlayShowAnimation();

private:
    Handle<RectTransform> _rectTransform;
    Asset<Template> _goalViewPrototype;
    Handle<SceneObject> _goalViewsHolder;
    Handle<CollectedCrystalsView> _collectedCrystalsView;
    Handle<Text> _title;
    Ref<ExpeditionTaskViewModel> _viewModel;
    ViewList<ExpeditionTaskGoalView> _instantiatedItems;
    std::optional<Vec2> _initialPosition;
};

}
