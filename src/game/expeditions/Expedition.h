#pragma once

#include "game/expeditions/ExpeditionGoal.h"
#include "game/world/enemies/EnemyDropsProvider.h"

namespace Dustreach::Gameplay {
class DestructibleObject;
class Enemy;
}

namespace Dustreach {

/// One run, held in memory from its start until the player leaves it. It hands what happens to its goals, and raises
/// `Completed` once, when all of them hold; its listeners still read `IsCompleted` as false.
class Expedition final : public Object {
public:
    using GoalList = std::vector<Ref<ExpeditionGoal>>;
    /// Types in the order of their first goal.
    using GoalsByTypeList = std::vector<std::pair<ExpeditionGoalType, GoalList>>;

    Expedition(InventoryModel& inventory, const ExpeditionSettings& settings, Scene originalScene, int index,
        std::unique_ptr<Gameplay::IEnemyDropsProvider> enemyDropsProvider);
    ~Expedition() override;

    Event<> Completed;

    /// Types in the order of their first goal, and the goals of a type in the order of the settings.
    [[nodiscard]] const GoalList& Goals() const { return _goals; }
    [[nodiscard]] const GoalsByTypeList& GoalsByType() const { return _goalsByType; }
    /// Empty for a type that the run has no goal of.
    [[nodiscard]] const GoalList& GoalsOf(ExpeditionGoalType type) const;
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] const ExpeditionSettings& Settings() const { return _settings; }
    /// In the list of the location that it was started from, or the mines level.
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] Scene OriginalScene() const { return _originalScene; }
    [[nodiscard]] const Gameplay::IEnemyDropsProvider& EnemyDropsProvider() const { return *_enemyDropsProvider; }

    void OnEnemyDead(const Gameplay::Enemy& enemy);
    void OnChestOpened();
    void OnObjectDestroyed(const Gameplay::DestructibleObject& object);
    /// It counts nothing more afterwards; its goals stay as they are.
    void Dispose();

private:
    void AddGoal(const Ref<ExpeditionGoalSettings>& settings);
    void OnItemChanged(ItemId item, int amount);
    void OnGoalCompleted();
    template <class Goal, class Visit>
    void ForEachGoal(ExpeditionGoalType type, Visit visit);

    InventoryModel& _inventoryModel;
    const ExpeditionSettings& _settings;
    Scene _originalScene;
    int _index;
    std::unique_ptr<Gameplay::IEnemyDropsProvider> _enemyDropsProvider;
    GoalList _goals;
    GoalsByTypeList _goalsByType;
    bool _isCompleted = false;
};

}
