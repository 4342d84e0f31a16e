/*
 * Reads the settings of a task giver's lines and works out which positions in a chain of tasks
 * they cover, by turning task names into indices.
 */
#include "game/gameplay/tasks/BigObjective.h"

namespace Dustreach::Gameplay {

void BigObjectiveTaskConfig::Describe(Fields& fields)
{
    fields.Add("task", task);
    fields.Optional("taskToStartShowWindow", taskToStartShowWindow);
    fields.Optional("windowOffset", windowOffset);
    fields.Optional("overrideIcon", overrideIcon);
    fields.Optional("overrideText", overrideText);
    fields.Optional("overrideTitleText", overrideTitleText);
}

// Both ends are included: with the first task at index 2 and the last at 4, indices 2, 3 and 4 are
// covered.
bool BigObjectiveTaskConfig::Covers(const TasksSettings::Sequence& chain, int taskIndex) const
{
    const std::string& first = taskToStartShowWindow.empty() ? task : taskToStartShowWindow;
    return taskIndex >= IndexOfTask(chain, first) && taskIndex <= IndexOfTask(chain, task);
}

int IndexOfTask(const TasksSettings::Sequence& chain, std::string_view name)
{
    const auto found = std::ranges::find(chain, name, &TaskSettings::name);
    return found == chain.end() ? -1 : static_cast<int>(found - chain.begin());
}

}
