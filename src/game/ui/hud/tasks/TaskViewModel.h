#pragma once

#include "framework/reactive/ReactiveListProperty.h"
#include "game/gameplay/tasks/Task.h"
#include "game/ui/hud/tasks/ToolLevelRequirementViewModel.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::UI {

struct ItemAmountIconPair {
    int amount = 0;
    Asset<Sprite> sprite;
};

/// What the task panel shows of one task. Each kind of task has a subtype, which works out its progress.
class TaskViewModel : public ViewModel {
public:
    [[nodiscard]] static Ref<TaskViewModel> Create(Gameplay::Task& task, IModelsHolder& models);

    [[nodiscard]] virtual bool AreRequirementsVisible() const { return false; }
    [[nodiscard]] const std::string& TaskDescription() const { return _task->Description(); }
    [[nodiscard]] Asset<Sprite> MainIcon() const { return _task->MainIcon(); }
    /// Empty when the task asks for no tool.
    [[nodiscard]] const Ref<ToolLevelRequirementViewModel>& ToolRequirementViewModel() const
    {
        return _toolRequirement;
    }
    [[nodiscard]] const IReactiveProperty<bool>& ShowCompletedState() const { return _showCompletedState; }
    [[nodiscard]] const IReactiveProperty<bool>& IsProgressBarVisible() const { return _isProgressBarVisible; }
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }
    [[nodiscard]] const IReactiveProperty<std::string>& ProgressText() const { return _progressText; }
    /// How many of each kind are missing; 0 or less is done.
    [[nodiscard]] const IReactiveListProperty<ItemAmountIconPair>& RequiredItems() const { return _requiredItems; }

    void HandleShowGoalButtonClick();
    void Dispose() override;

protected:
    TaskViewModel(Gameplay::Task& task, IModelsHolder& models);

    virtual void Refresh() = 0;
    /// The story has moved on to another task.
    virtual void OnCompleted() { _showCompletedState.SetValue(true); }
    /// Nothing out of nothing is a full bar.
    void ShowProgress(int done, int total);
    void HideProgress() { _isProgressBarVisible.SetValue(false); }
    void ShowMissing(const ItemAmounts& missing);
    /// Null when the catalogue has none.
    [[nodiscard]] const GatheringToolItemSettings* ToolOfLevel(int level) const;

    Ref<Gameplay::Task> _task;
    IModelsHolder& _models;

private:
    Ref<ToolLevelRequirementViewModel> _toolRequirement;
    ReactiveProperty<bool> _showCompletedState;
    ReactiveProperty<bool> _isProgressBarVisible;
    ReactiveProperty<float> _progress;
    ReactiveProperty<std::string> _progressText;
    ReactiveListProperty<ItemAmountIconPair> _requiredItems;
};

}
