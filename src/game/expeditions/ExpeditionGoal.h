#pragma once

#include "game/expeditions/ExpeditionSettings.h"

namespace Dustreach {
class InventoryModel;
}

namespace Dustreach {

/// One goal of a run. Only `Expedition` makes them, and only it tells them what happened; each raises `Completed` at
/// most once.
class ExpeditionGoal : public Object {
public:
    /// (current, total).
    using Progress = std::pair<int, int>;

    explicit ExpeditionGoal(const ExpeditionGoalSettings& settings)
        : _settings(settings)
    {
    }

    Event<> Completed;
    Event<> ProgressChanged;

    [[nodiscard]] const ExpeditionGoalSettings& Settings() const { return _settings; }
    [[nodiscard]] bool CheckCompletion() const { return CheckCompletionInternal(); }
    [[nodiscard]] virtual bool CheckCompletionInternal() const = 0;
    /// Empty when the goal has none.
    [[nodiscard]] virtual Asset<Sprite> GetIcon() const = 0;
    [[nodiscard]] virtual Progress GetProgress() const = 0;

protected:
    /// Every notification ends with this.
    void ReportProgress();

private:
    const ExpeditionGoalSettings& _settings;
    bool _isCompletedEventInvoked = false;
};

/// Kills beyond a pair's count still add to the progress, which can read 4/4 before the last type is met.
class KillEnemiesExpeditionGoal final : public ExpeditionGoal {
public:
    explicit KillEnemiesExpeditionGoal(const ExpeditionGoalKillEnemiesSettings& settings)
        : ExpeditionGoal(settings)
        , _typedSettings(settings)
    {
    }

    void OnEnemyKilled(Gameplay::EnemyType type);

    [[nodiscard]] bool CheckCompletionInternal() const override;
    [[nodiscard]] Asset<Sprite> GetIcon() const override { return _typedSettings.icon.Get(); }
    [[nodiscard]] Progress GetProgress() const override;

private:
    const ExpeditionGoalKillEnemiesSettings& _typedSettings;
    std::map<Gameplay::EnemyType, int> _killedEnemiesByType;
};

class FindChestsExpeditionGoal final : public ExpeditionGoal {
public:
    explicit FindChestsExpeditionGoal(const ExpeditionsGoalFindChestsSettings& settings)
        : ExpeditionGoal(settings)
        , _typedSettings(settings)
    {
    }

    void OnChestOpened();

    [[nodiscard]] bool CheckCompletionInternal() const override { return _openedChestsCount >= _typedSettings.count; }
    [[nodiscard]] Asset<Sprite> GetIcon() const override { return _typedSettings.icon.Get(); }
    [[nodiscard]] Progress GetProgress() const override { return {_openedChestsCount, _typedSettings.count}; }

private:
    const ExpeditionsGoalFindChestsSettings& _typedSettings;
    int _openedChestsCount = 0;
};

/// Reads the all-time total that the player has received, so an item gathered often enough before the run holds from
/// the start. It reports that only at the next gain of the item.
class CollectItemsExpeditionGoal final : public ExpeditionGoal {
public:
    CollectItemsExpeditionGoal(const ExpeditionGoalCollectItemSettings& settings, const InventoryModel& inventory)
        : ExpeditionGoal(settings)
        , _typedSettings(settings)
        , _inventoryModel(inventory)
    {
    }

    void OnItemCollected(ItemId item);

    [[nodiscard]] bool CheckCompletionInternal() const override;
    [[nodiscard]] Asset<Sprite> GetIcon() const override;
    [[nodiscard]] Progress GetProgress() const override { return {CheckCompletion() ? 1 : 0, 1}; }

private:
    const ExpeditionGoalCollectItemSettings& _typedSettings;
    const InventoryModel& _inventoryModel;
};

class DestroyObjectExpeditionGoal final : public ExpeditionGoal {
public:
    explicit DestroyObjectExpeditionGoal(const ExpeditionGoalDestroyObjectSettings& settings)
        : ExpeditionGoal(settings)
        , _typedSettings(settings)
    {
    }

    /// Counts only the objects that the goal names.
    void OnObjectDestroyed(Gameplay::TaskObjectId taskId);

    [[nodiscard]] bool CheckCompletionInternal() const override { return _destroyed >= _typedSettings.amount; }
    [[nodiscard]] Asset<Sprite> GetIcon() const override { return _typedSettings.icon.Get(); }
    [[nodiscard]] Progress GetProgress() const override { return {_destroyed, _typedSettings.amount}; }

private:
    const ExpeditionGoalDestroyObjectSettings& _typedSettings;
    int _destroyed = 0;
};

}
