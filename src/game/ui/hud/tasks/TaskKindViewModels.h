/*
 * Declares a view model for each kind of task, layered by what the kinds share. TaskViewModel
 * drives them through the virtual Refresh; ItemsTaskViewModel adds a list of required items with a
 * MissingOf hook, and ObjectTaskViewModel narrows Refresh to RefreshFor, which runs only with a
 * known building and an unfinished task. A new kind also needs a case in the switch in
 * TaskViewModel.cpp.
 */
#pragma once

#include "game/ui/hud/tasks/TaskViewModel.h"

namespace Dustreach {
class InventoryModel;
class FlyingResourcesModel;
}

namespace Dustreach::Gameplay {
class UpgradableObjectData;
}

namespace Dustreach::UI {

/// A task that is simply done or not.
class SimpleTaskViewModel final : public TaskViewModel {
public:
    SimpleTaskViewModel(Gameplay::Task& task, IModelsHolder& models)
        : TaskViewModel(task, models)
    {
    }

private:
    // Always out of 1, so the bar is either empty or full.
    void Refresh() override { ShowProgress(_task->IsCompleted() ? 1 : 0, 1); }
    void OnCompleted() override;
};

class KillEnemiesTaskViewModel final : public TaskViewModel {
public:
    KillEnemiesTaskViewModel(Gameplay::Task& task, IModelsHolder& models);

private:
    void Refresh() override;
};

/// A task that needs items. It refreshes when one of them is gained, spent, or lands on the HUD.
class ItemsTaskViewModel : public TaskViewModel {
public:
    [[nodiscard]] bool AreRequirementsVisible() const final { return true; }

protected:
    ItemsTaskViewModel(Gameplay::Task& task, IModelsHolder& models);

    /// Shows what `_required` comes to, item by item.
    void ShowMissingItems();
    // Called once per entry of `_required`, with that entry's amount. Each kind decides here what
    // counts as already supplied.
    [[nodiscard]] virtual int MissingOf(ItemId id, int required) const = 0;

    InventoryModel& _inventory;
    FlyingResourcesModel& _flyingResources;
    // Also the filter for item events: a change to an item not listed here causes no refresh,
    // unless the list is empty. Kinds with fixed needs fill it in the constructor, the upgrade
    // kinds on each refresh.
    ItemAmounts _required;

private:
    void HandleItemChanged(ItemId id);
};

class CollectTaskViewModel final : public ItemsTaskViewModel {
public:
    CollectTaskViewModel(Gameplay::Task& task, IModelsHolder& models);

private:
    void Refresh() override { ShowMissingItems(); }
    [[nodiscard]] int MissingOf(ItemId id, int required) const override;

    // Refers to the task's own settings, which have to outlive this view model.
    const Gameplay::CollectItemsTaskSettings& _settings;
};

class UpgradeToolTaskViewModel final : public ItemsTaskViewModel {
public:
    UpgradeToolTaskViewModel(Gameplay::Task& task, IModelsHolder& models);

private:
    void Refresh() override;
    [[nodiscard]] int MissingOf(ItemId id, int required) const override;
    // A count of 1 adds the recipe's amounts; 0 adds its items with nothing required.
    void RequireMaterialsOf(const GatheringToolItemSettings* tool, int count);
};

/// A task whose items go into a building.
class ObjectTaskViewModel : public ItemsTaskViewModel {
protected:
    ObjectTaskViewModel(Gameplay::Task& task, IModelsHolder& models, Gameplay::TaskObjectId objectId);

    virtual void RefreshFor(const Gameplay::UpgradableObjectData& object) = 0;

    /// Null when the scene lacks it.
    const Gameplay::UpgradableObjectData* _object = nullptr;

private:
    // Final, so that derived kinds can't bypass the checks made before RefreshFor.
    void Refresh() final;
};

class UpgradeObjectTaskViewModel final : public ObjectTaskViewModel {
public:
    UpgradeObjectTaskViewModel(Gameplay::Task& task, IModelsHolder& models);

private:
    void RefreshFor(const Gameplay::UpgradableObjectData& object) override;
    [[nodiscard]] int MissingOf(ItemId id, int required) const override;
    // Dereferences `_object`, so it may be called only from RefreshFor.
    void RequireItemsOf(int level, int count);

    // The level to be reached; the upgrade that starts from it is not part of the task.
    int _targetLevel;
};

class ApplyItemsTaskViewModel final : public ObjectTaskViewModel {
public:
    ApplyItemsTaskViewModel(Gameplay::Task& task, IModelsHolder& models);

private:
    void RefreshFor(const Gameplay::UpgradableObjectData&) override { ShowMissingItems(); }
    [[nodiscard]] int MissingOf(ItemId id, int required) const override;
};

}
