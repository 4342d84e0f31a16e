#pragma once

#include "game/expeditions/scavenge/ScavengeHuntLootManager.h"
#include "game/expeditions/scavenge/ScavengeIdleLootManager.h"
#include "game/expeditions/scavenge/ScavengeModelData.h"
#include "game/expeditions/scavenge/ScavengeRewardController.h"
#include "game/models/ModelBase.h"

namespace Dustreach {
class ExpeditionsFacadeModel;
class FlyingResourcesFacadeModel;
}

namespace Dustreach {

/// The hunter's two kinds of loot in the current scene: the idle loot and the hunt.
class ScavengeModel final : public ModelBase {
public:
    ScavengeModel(SettingsModel& settings, TimeModel& time, UIModel& ui, InventoryModel& inventory, ScenesModel& scenes,
        IStatisticsStorage& statistics, StoreModel& store, FlyingResourcesFacadeModel& flying,
        ExpeditionsFacadeModel& expeditions);

    /// Every second, with `GetActiveNotificationCount`.
    Event<int> NotificationCountChanged;

    /// Empty until the data has loaded.
    [[nodiscard]] ScavengeIdleLootManager* IdleLootManager() const { return _idleLootManager.Get(); }
    [[nodiscard]] ScavengeHuntLootManager* HuntLootManager() const { return _huntLootManager.Get(); }

    /// One for a complete idle loot and one for a hunt that is ready.
    [[nodiscard]] int GetActiveNotificationCount() const;
    [[nodiscard]] bool IsAnyScavengeLootInProgress() const;
    void ShowFloatingText(std::string text);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

private:
    void OnDataLoaded() override;

    SettingsModel& _settings;
    TimeModel& _time;
    UIModel& _ui;
    InventoryModel& _inventory;
    ScenesModel& _scenes;
    IStatisticsStorage& _statistics;
    StoreModel& _store;
    FlyingResourcesFacadeModel& _flying;
    ExpeditionsFacadeModel& _expeditions;
    ScavengeModelData _data;
    Ref<ScavengeRewardController> _rewardController;
    Ref<ScavengeIdleLootManager> _idleLootManager;
    Ref<ScavengeHuntLootManager> _huntLootManager;
};

}
