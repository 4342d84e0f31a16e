#pragma once

#include "game/flow/scenes/TaskObjectId.h"
#include "game/gameplay/tasks/TaskSettings.h"
#include "game/items/ItemTypeAmountPair.h"

// The kinds of task, as content writes them. Each one's "type" is its `TaskType`.
namespace Dustreach::Gameplay {

struct DestroyObjectTaskSettings final : TaskSettings {
    TaskObjectId objectId = TaskObjectId::None;
    bool makeTargetBlinkConstantly = false;
    bool showDestroyTaskWindow = false;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::DestroyObject; }
};

struct CollectItemsTaskSettings final : TaskSettings {
    ItemAmounts resources;
    TaskObjectId cameraTarget = TaskObjectId::None;
    /// Counts what was spent, too. Without it the items must be held, and their icons must have landed.
    bool checkTotalAmountEverCollected = true;
    /// Counts only what is received once the task has begun, spent or not: for things gathered long before, which
    /// would otherwise meet the task at once.
    bool countFromStart = false;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::CollectItems; }
};

struct UpgradeGatheringToolTaskSettings final : TaskSettings {
    ItemId toolId = ItemId::Undefined;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::UpgradeGatheringTool; }
};

struct UpgradeObjectTaskSettings final : TaskSettings {
    TaskObjectId objectId = TaskObjectId::None;
    int level = 1;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::UpgradeObject; }
};

struct ApproachPointOfInterestTaskSettings final : TaskSettings {
    TaskObjectId objectId = TaskObjectId::None;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::ApproachPointOfInterest; }
};

struct ApplyItemsTaskSettings final : TaskSettings {
    TaskObjectId objectId = TaskObjectId::None;
    int objectLevel = 0;
    ItemAmounts resources;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::ApplyItems; }
};

struct CompleteExpeditionTaskSettings final : TaskSettings {
    /// Into the location's list of expeditions.
    int expeditionIndex = 0;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::CompleteExpedition; }
};

struct KillEnemiesTaskSettings final : TaskSettings {
    /// Into the scene context's list of spawn points.
    std::vector<int> spawnPointIndices;

    void Describe(Fields& fields) override;
    [[nodiscard]] TaskType Type() const override { return TaskType::KillEnemies; }
};

}
