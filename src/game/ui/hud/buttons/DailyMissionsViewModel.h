/*
 * Declares the view model behind the missions button. It holds references to the models it works
 * with, which must outlive it, and shows the outside a read-only mark.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class InventoryModel;
class SettingsModel;
class StatisticsModel;
class TimeModel;
class UIModel;
}

namespace Dustreach::DailyMissions {
class DailyMissionsModel;
}

namespace Dustreach::UI {

/// The HUD's way to the day's missions. Its mark says that a mission is done and waits to be claimed.
class DailyMissionsViewModel final : public ViewModel {
public:
    DailyMissionsViewModel(UIModel& ui, const SettingsModel& settings, InventoryModel& inventory,
        DailyMissions::DailyMissionsModel& missions, TimeModel& time, StatisticsModel& statistics,
        FlyingResourcesFacadeModel& flyingResources);

    [[nodiscard]] const IReactiveProperty<bool>& IsExclamationMarkVisible() const { return _isExclamationMarkVisible; }

    void HandleDailyMissionsButtonClick();
    // Runs the base class's clean-up, then bars the button from opening the window.
    void Dispose() override;

private:
    void UpdateMark();

    UIModel& _ui;
    const SettingsModel& _settings;
    // Held, like `_settings`, `_time` and `_flyingResources`, just to be passed on to the window's
    // view model.
    InventoryModel& _inventory;
    DailyMissions::DailyMissionsModel& _missions;
    TimeModel& _time;
    StatisticsModel& _statistics;
    FlyingResourcesFacadeModel& _flyingResources;
    ReactiveProperty<bool> _isExclamationMarkVisible;
    bool _isDisposed = false;
};

}
