#pragma once

#include "framework/reactive/ReactiveListProperty.h"
#include "game/ui/missions/DailyMissionViewModel.h"
#include "game/ui/missions/DailyMissionsProgressViewModel.h"

namespace Dustreach {
class TimeModel;
}

namespace Dustreach::UI {

/// The missions' window for one opening: the time to the next day, the day's bar, and a row for each mission. After a
/// claim the rows are rebuilt once the claimed row's animation has played.
class DailyMissionsWindowViewModel final : public ViewModel {
public:
    /// The rebuilt rows wait for no time.
    static constexpr float Never = std::numeric_limits<float>::max();

    DailyMissionsWindowViewModel(UIModel& ui, const SettingsModel& settings, InventoryModel& inventory,
        DailyMissions::DailyMissionsModel& missions, TimeModel& time, FlyingResourcesFacadeModel& flyingResources);

    [[nodiscard]] const Ref<DailyMissionsProgressViewModel>& ProgressViewModel() const { return _progressViewModel; }
    [[nodiscard]] const IReactiveProperty<std::string>& ResetTime() const { return _resetTime; }
    [[nodiscard]] const IReactiveListProperty<Ref<DailyMissionViewModel>>& MissionsViewModels() const
    {
        return _missionsViewModels;
    }

    void HandleBackButtonClick();
    void HandleShowingStarted();
    /// The next rebuild waits this long, on the game's clock.
    void HandleClaimAnimationStarted(float duration);
    /// Also ends the rows, those shown and those waiting, and the bar.
    void Dispose() override;

private:
    void RecreateMissionsViewModels(bool instantly);
    void ApplyChangesIfDue();
    void UpdateResetTime();
    void DisposeWaitingRows();

    UIModel& _ui;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    DailyMissions::DailyMissionsModel& _missions;
    TimeModel& _time;
    FlyingResourcesFacadeModel& _flyingResources;
    ReactiveProperty<std::string> _resetTime;
    ReactiveListProperty<Ref<DailyMissionViewModel>> _missionsViewModels;
    Ref<DailyMissionsProgressViewModel> _progressViewModel;
    std::optional<std::vector<Ref<DailyMissionViewModel>>> _updatedMissionsViewModels;
    float _timeToApplyChanges = Never;
    float _claimAnimationDuration = 0.0f;
    bool _isDisposed = false;
};

}
