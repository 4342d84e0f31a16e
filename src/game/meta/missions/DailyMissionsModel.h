#pragma once

#include "framework/DateTimeExtensions.h"
#include "game/meta/missions/MissionsFactory.h"
#include "game/models/ModelBase.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class GlobalProgressModel;
class ScenesModel;
class StatisticsModel;
class TimeModel;
class UIModel;
}

namespace Dustreach::DailyMissions {

class DailyMissionsModelData final : public ModelDataBase {
public:
    explicit DailyMissionsModelData(const MissionsFactory& factory);

    std::vector<Ref<DailyMission>> missions;
    std::vector<Ref<DailyMissionsMilestone>> milestones;
    /// The Unix second at and after which the missions are due to be built anew.
    std::int64_t nextResetTime = 0;
    /// The location whose ladders the current missions climb.
    int lastGeneratedMissionsScene = 0;
    bool areMissionsDirty = true;
    bool areMilestonesDirty = true;

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;

    const MissionsFactory& _factory;
};

/// The day's missions of the story's location: each pays its rewards and pass tokens once its daily count is reached,
/// and hands over to the next step of its ladder. The deputy stars that they pay cross the milestones of the day's bar.
/// Everything is built anew at the daily reset.
class DailyMissionsModel final : public ModelBase {
public:
    static constexpr ItemId TokenId = ItemId::DailyMissionsToken;

    DailyMissionsModel(UIModel& ui, SettingsModel& settings, ScenesModel& scenes, InventoryModel& inventory,
        TimeModel& time, GlobalProgressModel& progress, StatisticsModel& statistics,
        FlyingResourcesFacadeModel& flyingResources);

    Event<IDailyMission&> MissionCompleted;
    Event<IDailyMission&> MissionRemoved;
    Event<IDailyMission&, IDailyMission&> MissionReplaced;
    Event<> AllMissionsUpdated;

    [[nodiscard]] const std::vector<Ref<DailyMission>>& Missions() const { return _data.missions; }
    [[nodiscard]] const std::vector<Ref<DailyMissionsMilestone>>& Milestones() const { return _data.milestones; }
    [[nodiscard]] bool HasUnclaimedMissions() const;
    [[nodiscard]] ItemId ProgressionItemId() const;
    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    /// Forgets the milestones' rewards that wait for their tokens to land: the missions' window is opening.
    void ResetRewardsScheduledToShow() { _rewardsPreviews.clear(); }
    void Dispose() override;

private:
    void OnDataLoaded() override;
    void TryRecreateMissions();
    void RecreateMissions();
    void RecreateMilestones();
    void UpdateMissionsProgress();
    void Attach(DailyMission& mission);
    void Detach(DailyMission& mission);
    void OnMissionClaimed(DailyMission& mission);
    void CheckMilestonesCompletion(int delta);
    void GrantMilestoneRewards(const DailyMissionsMilestone& milestone);
    /// With the tokens that have just landed on the window's bar.
    void TryShowRewards(int landed);
    void ShowRewards();

    UIModel& _ui;
    SettingsModel& _settings;
    InventoryModel& _inventory;
    TimeModel& _time;
    GlobalProgressModel& _progress;
    StatisticsModel& _statistics;
    FlyingResourcesFacadeModel& _flyingResources;
    std::unique_ptr<RewardsFactory> _rewardsFactory;
    std::unique_ptr<MissionsFactory> _factory;
    DailyMissionsModelData _data;
    /// What each milestone granted, oldest first, until its tokens land on the window's bar.
    std::deque<UI::ItemCellList> _rewardsPreviews;
    /// The milestones as the last grant saw them.
    std::vector<Ref<DailyMissionsMilestone>> _cachedMilestones;
};

}
