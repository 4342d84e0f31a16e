/*
 * Waits for the SDK, then creates the remote settings and numbers the story tasks by walking the
 * scenes in order.
 */
#include "game/models/SettingsModel.h"

#include "game/flow/GlobalProgressSettings.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "sdk/Plexora.h"

namespace Dustreach {

int SettingsModel::GetAbsoluteTaskNumber(const TaskSettings& task) const
{
    const auto entry = _absoluteTaskNumber.find(&task);
    return entry != _absoluteTaskNumber.end() ? entry->second : -1;
}

Routine SettingsModel::PrepareModelAsync()
{
    // The views parse their texts once, so they wait until the SDK has filled the configuration in.
    while (!Plexora::Initialized()) {
        co_await NextFrame();
    }
    _remoteSettings.emplace();
    NumberTasks();
}

void SettingsModel::NumberTasks()
{
    _absoluteTaskNumber.clear();
    for (const Scene scene : _local.GlobalProgress().scenesSequence) {
        if (const TasksSettings::Sequence* tasks = _local.Tasks().Get(scene)) {
            for (const Ref<TaskSettings>& task : *tasks) {
                // The size is read before the insertion, so the first task gets 0. A task listed
                // twice keeps its first number and uses up no other, which leaves no gaps.
                _absoluteTaskNumber.emplace(task.Get(), static_cast<int>(_absoluteTaskNumber.size()));
            }
        }
    }
}

}
