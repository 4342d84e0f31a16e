/*
 * Finds a scene's chain of tasks and a task's place in that chain, with the logging for an
 * unlisted scene done in the lookup that both methods use.
 */
#include "game/gameplay/tasks/TasksSettings.h"

namespace Dustreach {

const TasksSettings::Sequence* TasksSettings::Get(Scene scene) const
{
    const auto entry = scenes.find(scene);
    if (entry == scenes.end()) {
        OrvoLogger::LogError("Tasks settings for scene {} not found!", scene);
        return nullptr;
    }
    return &entry->second;
}

int TasksSettings::IndexOf(Scene scene, const TaskSettings& task) const
{
    const Sequence* tasks = Get(scene);
    if (!tasks) {
        return -1;
    }
    // Compares addresses, so a separate copy of a task with equal contents is not found.
    const auto found = std::ranges::find(*tasks, &task, &Ref<TaskSettings>::Get);
    return found != tasks->end() ? static_cast<int>(found - tasks->begin()) : -1;
}

}
