#pragma once

#include "game/flow/Scene.h"
#include "game/gameplay/tasks/TaskSettings.h"

namespace Dustreach {

/// Each scene's chain of tasks, in story order.
struct TasksSettings {
    using Sequence = std::vector<Ref<TaskSettings>>;

    std::map<Scene, Sequence> scenes;

    void Describe(Fields& fields) { fields.Add("scenes", scenes); }

    /// Null, and an error in the log, for a scene that is not listed.
    [[nodiscard]] const Sequence* Get(Scene scene) const;
    /// -1 when the task is not one of that scene's.
    [[nodiscard]] int IndexOf(Scene scene, const TaskSettings& task) const;
};

}
