/*
 * Drives the daily missions window: reset countdown, mission rows and the bar's view model. Model
 * events rebuild the rows; a new set of missions replaces them at once, while a removed or
 * replaced mission leaves the new rows waiting until the claim animation's time is over. The frame
 * tick then swaps them in. At most one set of rows waits, and _timeToApplyChanges is Never while
 * none does.
 */
#include "game/ui/missions/DailyMissionsWindowViewModel.h"

#include "framework/TimeSpanExtensions.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/missions/DailyMissionsWindow.h"

namespace Dustreach::UI {

DailyMissionsWindowViewModel::DailyMissionsWindowViewModel(UIModel& ui, const SettingsModel& settings,
    InventoryModel& inventory, DailyMissions::DailyMissionsModel& missions, TimeModel& time,
    FlyingResourcesFacadeModel& flyingResources)
    : _ui(ui)
    , _settings(settings)
    , _inventory(inventory)
    , _missions(missions)
    , _time(time)
    , _flyingResources(flyingResources)
    , _progressViewModel(Make<DailyMissionsProgressViewModel>(missions, ui, settings, inventory, flyingResources))
{
    UpdateResetTime();
    RecreateMissionsViewModels(true);
    // Flights are finished before the rows are replaced, so none is still running when the new
    // day's rows appear.
    _missions.AllMissionsUpdated.Subscribe(this, [this] {
        _flyingResources.ForceFinishFlight();
        RecreateMissionsViewModels(true);
    });
    _missions.MissionRemoved.Subscribe(
        this, [this](DailyMissions::IDailyMission&) { RecreateMissionsViewModels(false); });
    _missions.MissionReplaced.Subscribe(this,
        [this](DailyMissions::IDailyMission&, DailyMissions::IDailyMission&) { RecreateMissionsViewModels(false); });
    _time.SecondsTick.Subscribe(this, &DailyMissionsWindowViewModel::UpdateResetTime);
    _time.FrameTick.Subscribe(this, &DailyMissionsWindowViewModel::ApplyChangesIfDue);
}

void DailyMissionsWindowViewModel::UpdateResetTime()
{
    // Zero once the reset has passed, until the model builds the new day.
    _resetTime.SetValue(ToTimeString(std::max(_time.GetTimeUntilReset(0), TimeSpan::zero())));
}

void DailyMissionsWindowViewModel::RecreateMissionsViewModels(bool instantly)
{
    // The rows on screen keep their last look while a claim's animation plays; they follow their missions no more.
    for (const Ref<DailyMissionViewModel>& row : _missionsViewModels) {
        // A row can be disposed here and again by a second rebuild or by Dispose while new rows
        // wait, so its Dispose must bear repeated calls.
        row->Dispose();
    }
    // A second claim before the first swap replaces the waiting rows, which were never shown and
    // would otherwise be dropped without being disposed.
    DisposeWaitingRows();
    std::vector<Ref<DailyMissionViewModel>> rows;
    for (const Ref<DailyMissions::DailyMission>& mission : _missions.Missions()) {
        rows.push_back(Make<DailyMissionViewModel>(mission, _inventory, _settings, _flyingResources));
    }
    if (instantly) {
        _missionsViewModels.UpdateContent(std::move(rows));
        _timeToApplyChanges = Never;
    } else {
        _updatedMissionsViewModels = std::move(rows);
        // With the clock at 10.0 and a duration of 0.5, the swap comes on the first frame tick at
        // or after 10.5. With the initial duration of 0 it comes on the next tick.
        _timeToApplyChanges = Time::Now() + _claimAnimationDuration;
    }
}

void DailyMissionsWindowViewModel::ApplyChangesIfDue()
{
    if (!_updatedMissionsViewModels || Time::Now() < _timeToApplyChanges) {
        return;
    }
    std::vector<Ref<DailyMissionViewModel>> rows = std::move(*_updatedMissionsViewModels);
    // The waiting state is cleared before the list changes, so a rebuild set off by that change
    // would not be wiped out here. The rows being replaced were already disposed when the rebuild
    // began.
    _updatedMissionsViewModels.reset();
    _timeToApplyChanges = Never;
    _missionsViewModels.UpdateContent(std::move(rows));
}

void DailyMissionsWindowViewModel::DisposeWaitingRows()
{
    if (_updatedMissionsViewModels) {
        for (const Ref<DailyMissionViewModel>& row : *_updatedMissionsViewModels) {
            row->Dispose();
        }
        _updatedMissionsViewModels.reset();
    }
}

void DailyMissionsWindowViewModel::HandleBackButtonClick()
{
    if (!_isDisposed) {
        _ui.HideWindow<DailyMissionsWindow>();
    }
}

void DailyMissionsWindowViewModel::HandleShowingStarted()
{
    if (!_isDisposed) {
        _missions.ResetRewardsScheduledToShow();
    }
}

void DailyMissionsWindowViewModel::HandleClaimAnimationStarted(float duration)
{
    if (!_isDisposed) {
        // Only stored: a rebuild that already waits keeps its time, and later ones use this value
        // until another animation reports its own.
        _claimAnimationDuration = duration;
    }
}

void DailyMissionsWindowViewModel::Dispose()
{
    ViewModel::Dispose();
    _isDisposed = true;
    for (const Ref<DailyMissionViewModel>& row : _missionsViewModels) {
        row->Dispose();
    }
    _missionsViewModels.Clear();
    DisposeWaitingRows();
    _timeToApplyChanges = Never;
    _progressViewModel->Dispose();
}

}
