#pragma once

#include "game/gameplay/tasks/TasksSettings.h"
#include "game/world/props/Companions.h"

namespace Dustreach::Gameplay {

/// What a task giver says during a stretch of the location's chain. Tasks go by their names.
struct BigObjectiveTaskConfig {
    /// The last task of the stretch, and the first; without a first, the stretch is that one task.
    std::string task;
    std::string taskToStartShowWindow;
    Vec2 windowOffset;
    LazyAsset<Sprite> overrideIcon;
    std::string overrideText;
    std::string overrideTitleText;

    void Describe(Fields& fields);
    [[nodiscard]] bool Covers(const TasksSettings::Sequence& chain, int taskIndex) const;
};

/// -1 when no task of the chain has that name.
[[nodiscard]] int IndexOfTask(const TasksSettings::Sequence& chain, std::string_view name);

/// A task giver: touching it opens a window that says what it wants.
class BigObjective final : public WindowAnchor {
public:
    void Describe(Fields& fields) override { fields.Add("givenTasks", _givenTasks); }

    [[nodiscard]] const std::vector<BigObjectiveTaskConfig>& GivenTasks() const { return _givenTasks; }

private:
    std::vector<BigObjectiveTaskConfig> _givenTasks;
};

}
