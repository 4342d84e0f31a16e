/*
 * Keeps the missions button's mark in step with the missions model and opens the missions window
 * on a click. The constructor sets the mark, then subscribes to the events after which it may
 * differ. The handlers ask the model afresh, so none of them has to keep a count.
 */
#include "game/ui/hud/buttons/DailyMissionsViewModel.h"

#include "game/meta/missions/DailyMissionsModel.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/missions/DailyMissionsWindow.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

DailyMissionsViewModel::DailyMissionsViewModel(UIModel& ui, const SettingsModel& settings, InventoryModel& inventory,
    DailyMissions::DailyMissionsModel& missions, TimeModel& time, StatisticsModel& statistics,
    FlyingResourcesFacadeModel& flyingResources)
    : _ui(ui)
    , _settings(settings)
    , _inventory(inventory)
    , _missions(missions)
    , _time(time)
    , _statistics(statistics)
    , _flyingResources(flyingResources)
{
    UpdateMark();
    _missions.MissionCompleted.Subscribe(this, [this](DailyMissions::IDailyMission&) { UpdateMark(); });
    _missions.MissionReplaced.Subscribe(
        this, [this](DailyMissions::IDailyMission&, DailyMissions::IDailyMission&) { UpdateMark(); });
    _missions.MissionRemoved.Subscribe(this, [this](DailyMissions::IDailyMission&) { UpdateMark(); });
    _missions.AllMissionsUpdated.Subscribe(this, &DailyMissionsViewModel::UpdateMark);
    // `_statistics` serves this subscription alone; the window's view model doesn't receive it.
    _statistics.DailyStatisticsChanged.Subscribe(this, [this](const IDailyStatistics&) { UpdateMark(); });
}

// With two missions waiting and one removed, the model still has one to report, so the mark stays.
void DailyMissionsViewModel::UpdateMark()
{
    _isExclamationMarkVisible.SetValue(_missions.HasUnclaimedMissions());
}

void DailyMissionsViewModel::HandleDailyMissionsButtonClick()
{
    // The view may still hold this object after `Dispose`, so a late click has to be turned away
    // here.
    if (_isDisposed) {
        return;
    }
    _ui.ShowWindow<DailyMissionsWindow>(this, ShowInHierarchyStrategy::OnTop, [this](DailyMissionsWindow& window) {
        window.Init(Make<DailyMissionsWindowViewModel>(_ui, _settings, _inventory, _missions, _time, _flyingResources));
    });
}

void DailyMissionsViewModel::Dispose()
{
    ViewModel::Dispose();
    _isDisposed = true;
}

}
