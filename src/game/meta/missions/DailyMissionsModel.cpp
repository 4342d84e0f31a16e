#include "game/meta/missions/DailyMissionsModel.h"

#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/rewards/RewardsFactory.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"

namespace Dustreach::DailyMissions {

namespace {

constexpr const char* NextResetTimeKey = "NextDailyMissionResetTime";
constexpr const char* LastSceneKey = "LastGeneratedMissionsScene";
constexpr const char* MissionsKey = "CurrentDailyMissions";
constexpr const char* MilestonesKey = "CurrentDailyMissionsMilestones";

/// The saved batch, or none when its text is missing or, with an error in the log, is no batch.
template <class Batch>
std::optional<Batch> ReadBatch(const SavedValues& values, const char* key)
{
    const std::string text = GetString(values, key);
    Batch batch;
    if (text.empty() || !TryParse::Json(text, batch)) {
        return std::nullopt;
    }
    return batch;
}

}

DailyMissionsModelData::DailyMissionsModelData(const MissionsFactory& factory)
    : ModelDataBase(DataGroup::DailyMissionsModel)
    , _factory(factory)
{
    Keep(NextResetTimeKey, nextResetTime);
    Keep(LastSceneKey, lastGeneratedMissionsScene);
    AddKey(MissionsKey);
    AddKey(MilestonesKey);
}

void DailyMissionsModelData::DataLoaded(const SavedValues& values)
{
    // A saved entry whose step or milestone the settings no longer have is logged by the factory and left out.
    if (const auto batch = ReadBatch<MissionsBatch>(values, MissionsKey); batch && batch->missions) {
        missions.clear();
        for (const DailyMissionSerializable& saved : *batch->missions) {
            if (Ref<DailyMission> mission = _factory.CreateMission(saved)) {
                missions.push_back(std::move(mission));
            }
        }
    }
    if (const auto batch = ReadBatch<MilestoneBatch>(values, MilestonesKey); batch && batch->milestones) {
        milestones.clear();
        for (const DailyMissionsMilestoneSerializable& saved : *batch->milestones) {
            if (Ref<DailyMissionsMilestone> milestone = _factory.CreateMilestone(saved)) {
                milestones.push_back(std::move(milestone));
            }
        }
    }
}

void DailyMissionsModelData::PrepareUpdatesToSave()
{
    if (TakeChange(areMissionsDirty)) {
        MissionsBatch batch{.missions = std::vector<DailyMissionSerializable>()};
        for (const Ref<DailyMission>& mission : missions) {
            batch.missions->push_back(mission->ToSerializable());
        }
        AddUpdate(MissionsKey, ToJsonText(batch));
    }
    if (TakeChange(areMilestonesDirty)) {
        MilestoneBatch batch{.milestones = std::vector<DailyMissionsMilestoneSerializable>()};
        for (const Ref<DailyMissionsMilestone>& milestone : milestones) {
            batch.milestones->push_back(milestone->ToSerializable());
        }
        AddUpdate(MilestonesKey, ToJsonText(batch));
    }
}

DailyMissionsModel::DailyMissionsModel(SettingsModel& settings, ScenesModel& scenes, InventoryModel& inventory,
    TimeModel& time, GlobalProgressModel& progress, StatisticsModel& statistics)
    : _settings(settings)
    , _inventory(inventory)
    , _time(time)
    , _progress(progress)
    , _statistics(statistics)
    , _rewardsFactory(std::make_unique<RewardsFactory>(inventory, scenes, settings, statistics,
          settings.Remote().DailyMissions().General().Rewards(), settings.Remote().Scavenge().LocationResources()))
    , _factory(std::make_unique<MissionsFactory>(settings, progress, *_rewardsFactory))
    , _data(*_factory)
{
}

bool DailyMissionsModel::HasUnclaimedMissions() const
{
    return std::ranges::any_of(_data.missions,
        [](const Ref<DailyMission>& mission) { return mission->IsCompleted() && !mission->IsClaimed(); });
}

ItemId DailyMissionsModel::ProgressionItemId() const
{
    return _settings.Remote().DailyMissions().General().Progression().progressionItemId;
}

void DailyMissionsModel::OnDataLoaded()
{
    if (!_settings.Remote().DailyMissions().IsAvailable()) {
        return;
    }
    _time.DailyResetTimeHasSet.Subscribe(this, [this](DateTime) { TryRecreateMissions(); });
    _statistics.DailyStatisticsChanged.Subscribe(this, [this](const IDailyStatistics&) { UpdateMissionsProgress(); });
    _progress.SceneCompleted.Subscribe(this, [this] { TryRecreateMissions(); });
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int delta, const std::string&) {
        if (id == ProgressionItemId()) {
            CheckMilestonesCompletion(delta);
        }
    });
    TryRecreateMissions();
    for (const Ref<DailyMission>& mission : _data.missions) {
        Detach(*mission);
        Attach(*mission);
    }
    UpdateMissionsProgress();
}

void DailyMissionsModel::Dispose()
{
    _time.DailyResetTimeHasSet.Unsubscribe(this);
    _statistics.DailyStatisticsChanged.Unsubscribe(this);
    _progress.SceneCompleted.Unsubscribe(this);
    _inventory.ItemChanged.Unsubscribe(this);
    for (const Ref<DailyMission>& mission : _data.missions) {
        Detach(*mission);
    }
}

void DailyMissionsModel::TryRecreateMissions()
{
    const std::int64_t now = ToUnixTimeStamp(TimeModel::CurrentTimeUtc());
    const bool hasStage = _settings.Remote().DailyMissions().General().GetMissions(_progress.CurrentScene());
    // A location without missions keeps yesterday's until the story reaches one that has them.
    if (now >= _data.nextResetTime && hasStage) {
        RecreateMissions();
        RecreateMilestones();
        _data.nextResetTime = ToUnixTimeStamp(_time.DailyResetTime());
        _data.Save();
        AllMissionsUpdated.Raise();
    }
    if (!_data.missions.empty() && _data.milestones.empty()) {
        RecreateMilestones();
    }
}

void DailyMissionsModel::RecreateMissions()
{
    for (const Ref<DailyMission>& mission : _data.missions) {
        Detach(*mission);
    }
    Scene scene = Scene::None;
    _data.missions = _factory->CreateZeroLevelMissions(scene);
    for (const Ref<DailyMission>& mission : _data.missions) {
        Attach(*mission);
    }
    _data.lastGeneratedMissionsScene = static_cast<int>(scene);
    const ItemId progressItem = ProgressionItemId();
    _inventory.Remove(progressItem, _inventory.AmountOf(progressItem), ResourceMovementSource::DailyMissionsReset);
    UpdateMissionsProgress();
}

void DailyMissionsModel::RecreateMilestones()
{
    _data.milestones = _factory->CreateMilestones();
    _data.areMilestonesDirty = true;
}

void DailyMissionsModel::UpdateMissionsProgress()
{
    // Copied, since a completion's listener may claim and so change the list.
    const std::vector<Ref<DailyMission>> missions = _data.missions;
    const IDailyStatistics& today = _statistics.GetDailyStatistics();
    for (const Ref<DailyMission>& mission : missions) {
        mission->UpdateProgress(today);
    }
    _data.areMissionsDirty = true;
}

void DailyMissionsModel::Attach(DailyMission& mission)
{
    mission.Completed.Subscribe(this, [this](IDailyMission& completed) {
        MissionCompleted.Raise(completed);
        _data.areMissionsDirty = true;
    });
    mission.Claimed.Subscribe(this, &DailyMissionsModel::OnMissionClaimed);
}

void DailyMissionsModel::Detach(DailyMission& mission)
{
    mission.Completed.Unsubscribe(this);
    mission.Claimed.Unsubscribe(this);
}

void DailyMissionsModel::OnMissionClaimed(DailyMission& mission)
{
    // Held while it leaves the list: its claim and its listeners still use it.
    const Ref<DailyMission> claimed(&mission);
    Detach(mission);
    const Ref<DailyMission> next =
        _factory->TryCreateNextMission(&mission, static_cast<Scene>(_data.lastGeneratedMissionsScene));
    auto& missions = _data.missions;
    const auto found = std::ranges::find(missions, &mission, [](const Ref<DailyMission>& m) { return m.Get(); });
    if (next) {
        if (found == missions.end()) {
            OrvoLogger::LogError("Claimed mission was not found in the missions data.");
            return;
        }
        *found = next;
        Attach(*next);
        MissionReplaced.Raise(mission, *next);
        next->UpdateProgress(_statistics.GetDailyStatistics());
    } else {
        if (found != missions.end()) {
            missions.erase(found);
        }
        MissionRemoved.Raise(mission);
    }
    _data.areMissionsDirty = true;
}

void DailyMissionsModel::CheckMilestonesCompletion(int delta)
{
    const int amount = _inventory.AmountOf(ProgressionItemId());
    // Held, since a reward's listener may rebuild the list.
    const std::vector<Ref<DailyMissionsMilestone>> milestones = _data.milestones;
    for (const Ref<DailyMissionsMilestone>& milestone : milestones) {
        const int requirement = milestone->Settings().requirement;
        if (amount - delta < requirement && amount >= requirement) {
            GrantMilestoneRewards(*milestone);
        }
    }
}

void DailyMissionsModel::GrantMilestoneRewards(const DailyMissionsMilestone& milestone)
{
    for (const Ref<Reward>& reward : milestone.Rewards()) {
        reward->Apply(ResourceMovementSource::DailyMissionMilestoneReward);
    }
}

}
