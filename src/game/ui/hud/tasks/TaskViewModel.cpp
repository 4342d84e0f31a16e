/*
 * Holds what all task view models share: creation by task type, the optional tool requirement, and
 * the setters that turn plain numbers into the reactive values the view follows. Create is the way
 * in: it builds the right kind and then runs its first Refresh. The kinds compute amounts and pass
 * them to ShowProgress and ShowMissing. When the session moves on to another task, OnCompleted is
 * called.
 */
#include "game/ui/hud/tasks/TaskViewModel.h"

#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/hud/tasks/TaskKindViewModels.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

Ref<TaskViewModel> MakeKindFor(Task& task, IModelsHolder& models)
{
    // There is no default case, so a compiler can warn when a new task type is not handled.
    // Undefined, or a value outside the enum, reaches the throw.
    switch (task.Type()) {
    case TaskType::CollectItems: return Make<CollectTaskViewModel>(task, models);
    case TaskType::UpgradeGatheringTool: return Make<UpgradeToolTaskViewModel>(task, models);
    case TaskType::UpgradeObject: return Make<UpgradeObjectTaskViewModel>(task, models);
    case TaskType::ApplyItems: return Make<ApplyItemsTaskViewModel>(task, models);
    case TaskType::KillEnemies: return Make<KillEnemiesTaskViewModel>(task, models);
    case TaskType::DestroyObject:
    case TaskType::ApproachPointOfInterest:
    case TaskType::CompleteExpedition: return Make<SimpleTaskViewModel>(task, models);
    case TaskType::Undefined: break;
    }
    throw std::out_of_range(fmt::format("Task {} is of no known type", task.Settings().name));
}

}

Ref<TaskViewModel> TaskViewModel::Create(Task& task, IModelsHolder& models)
{
    Ref<TaskViewModel> viewModel = MakeKindFor(task, models);
    // Not done in the base constructor, where a virtual call would not reach the derived class,
    // whose members don't exist yet.
    viewModel->Refresh();
    return viewModel;
}

TaskViewModel::TaskViewModel(Task& task, IModelsHolder& models)
    : _task(&task)
    , _models(models)
{
    const TaskSettings& settings = task.Settings();
    // ToolOfLevel reads `_models`, so this can't move ahead of the initialiser list. A level that
    // no tool has simply gives no requirement.
    if (const auto* tool = ToolOfLevel(settings.minRequiredToolLevel); tool && !settings.HideToolLevelRequirement()) {
        _toolRequirement = Make<ToolLevelRequirementViewModel>(*tool, models.Get<CharacterGatheringModel>());
    }
    models.Get<GameplaySessionModel>().CurrentTaskChanged.Subscribe(this, [this](Task&, Task* current) {
        // Completion is inferred from the current task being a different one, or none at all.
        if (current != _task.Get()) {
            OnCompleted();
        }
    });
}

void TaskViewModel::HandleShowGoalButtonClick()
{
    if (!_task->IsCompleted()) {
        _task->ShowTarget();
    }
}

void TaskViewModel::Dispose()
{
    ViewModel::Dispose();
    // Null for tasks without a tool requirement.
    if (_toolRequirement) {
        _toolRequirement->Dispose();
    }
}

void TaskViewModel::ShowProgress(int done, int total)
{
    _isProgressBarVisible.SetValue(true);
    // A total of 0 means nothing is left to do and fills the bar, which also avoids dividing by
    // zero. 1 of 3 gives about 0.33 and the text "1/3".
    _progress.SetValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f);
    _progressText.SetValue(fmt::format("{}/{}", done, total));
}

void TaskViewModel::ShowMissing(const ItemAmounts& missing)
{
    const ItemsSettings& catalogue = _models.Get<SettingsModel>().Local().Items();
    std::vector<ItemAmountIconPair> rows;
    // One row per entry, in the given order, zero amounts included.
    for (const auto& [id, amount] : missing) {
        rows.push_back({amount, catalogue.IconOf(id)});
    }
    _requiredItems.UpdateContent(std::move(rows));
}

const GatheringToolItemSettings* TaskViewModel::ToolOfLevel(int level) const
{
    const auto& tools = _models.Get<SettingsModel>().Local().Items().GatheringTools();
    const auto found = std::ranges::find(tools, level, &GatheringToolItemSettings::level);
    // Points at the entry in the settings, so the caller must not delete it. Null means no tool
    // has this level, and callers have to check for that.
    return found != tools.end() ? &*found : nullptr;
}

}
