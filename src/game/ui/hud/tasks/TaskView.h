#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/ItemAmountComponent.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/hud/tasks/TaskViewModel.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class ToolLevelRequirementView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ToolLevelRequirementViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _toolIcon;
    Handle<Text> _label;
    Handle<SceneObject> _checkmark;
    Ref<ToolLevelRequirementViewModel> _viewModel;
};

/// How the task panel comes and goes. The panel rests at its anchor.
class TaskViewAnimations final : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayNewTask();
    void PlayCompletedTask();

private:
    Handle<RectTransform> _panel;
    Handle<Image> _completedState;
    /// The old task's face, hidden while the completed state shows, so that neither shows through the other.
    std::vector<Handle<CanvasGroup>> _hiddenOnCompletion;
    Tween _sequence;
};

/// The panel that says what to do next. A tap on it shows where.
class TaskView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<TaskViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void RedrawCompletedState(bool isCompleted);
    void RedrawRequirements(const IReactiveListProperty<ItemAmountIconPair>& items);

    Handle<UIButton> _goalButton;
    Handle<SceneObject> _progressBar;
    Handle<Image> _progressImage;
    Handle<Text> _progressLabel;
    Handle<Image> _mainIcon;
    Handle<Text> _description;
    Asset<Template> _requirementTemplate;
    Handle<SceneObject> _requirementsHolder;
    Handle<ToolLevelRequirementView> _toolRequirement;
    Handle<TaskViewAnimations> _animations;
    ViewList<ItemAmountComponent> _requirements;
    Ref<TaskViewModel> _viewModel;
};

}
