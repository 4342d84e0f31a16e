/*
 * Runs the cycle of daily missions: it loads them, rebuilds them at the daily reset, feeds them
 * the day's statistics and swaps a claimed mission for its next step. The progression item drives
 * the milestones in two stages: a change in the inventory pays the rewards at once and queues
 * their previews, and the landing of the flying items later opens the windows that show them. The
 * lists live in `_data`, and a change to one is written when its dirty flag is set. A mission must
 * be attached when it enters the list and detached when it leaves.
 */
#include "game/meta/missions/DailyMissionsModel.h"

#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/rewards/RewardsFactory.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/RewardsWindowViewModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/missions/DailyMissionsWindow.h"
#include "ui-core/windows/Strategies.h"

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

// The two plain values are bound to their keys, while the lists just register theirs and are
// turned into text by `PrepareUpdatesToSave`.
DailyMissionsModelData::DailyMissionsModelData(const MissionsFactory& factory)
    : ModelDataBase(DataGroup::DailyMissionsModel)
    , _factory(factory)
{
    Keep(NextResetTimeKey, nextResetTime);
    Keep(LastSceneKey, lastGeneratedMissionsScene);
    AddKey(MissionsKey);
    AddKey(MilestonesKey);
}

// Missions made here have no listeners yet; `OnDataLoaded` attaches them and measures their
// progress. Each list depends on its own batch, so an unreadable one does not affect the other.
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
        // The list is set even when it has no entries, so that an emptied day is saved as empty
        // and not as absent, which `DataLoaded` would ignore.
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

// Each of the last three members is built from the one before it: the mission factory takes the
// rewards factory, and the data takes the mission factory. They must be declared in that order.
DailyMissionsModel::DailyMissionsModel(UIModel& ui, SettingsModel& settings, ScenesModel& scenes,
    InventoryModel& inventory, TimeModel& time, GlobalProgressModel& progress, StatisticsModel& statistics,
    FlyingResourcesFacadeModel& flyingResources)
    : _ui(ui)
    , _settings(settings)
    , _inventory(inventory)
    , _time(time)
    , _progress(progress)
    , _statistics(statistics)
    , _flyingResources(flyingResources)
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
    // The pending count falls as items land, so a delta of -10 arrives in `TryShowRewards` as 10
    // landed. When items take off the value is negative and no milestone can match.
    _flyingResources.PendingResourceCountChanged.Subscribe(this, [this](ItemId id, int delta) {
        if (id == ProgressionItemId()) {
            TryShowRewards(-delta);
        }
    });
    TryRecreateMissions();
    // A rebuild just above has already attached its missions, while loaded ones have no listeners.
    // Detaching first leaves one subscription in both cases.
    for (const Ref<DailyMission>& mission : _data.missions) {
        Detach(*mission);
        Attach(*mission);
    }
    // Loaded missions start from zero, so one whose counter already meets the requirement
    // completes anew here, with its listeners in place.
    UpdateMissionsProgress();
}

// The listeners capture `this`, so none may remain once the model is gone.
void DailyMissionsModel::Dispose()
{
    _time.DailyResetTimeHasSet.Unsubscribe(this);
    _statistics.DailyStatisticsChanged.Unsubscribe(this);
    _progress.SceneCompleted.Unsubscribe(this);
    _inventory.ItemChanged.Unsubscribe(this);
    _flyingResources.PendingResourceCountChanged.Unsubscribe(this);
    for (const Ref<DailyMission>& mission : _data.missions) {
        Detach(*mission);
    }
}

// The stored time moves on just after a rebuild, so a reset that finds no missions for the reached
// scene stays due, and the next completed scene tries it again.
void DailyMissionsModel::TryRecreateMissions()
{
    const std::int64_t now = ToUnixTimeStamp(TimeModel::CurrentTimeUtc());
    const bool hasStage = _settings.Remote().DailyMissions().General().GetMissions(_progress.ReachedScene());
    // A location without missions keeps yesterday's until the story reaches one that has them.
    if (now >= _data.nextResetTime && hasStage) {
        RecreateMissions();
        RecreateMilestones();
        // This time must lie after `now`, or the next call would rebuild once more.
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
    // Filled in by the factory and then stored, so that the steps after a claim come from the
    // scene of this batch even if the story has moved on since.
    Scene scene = Scene::None;
    _data.missions = _factory->CreateZeroLevelMissions(scene);
    for (const Ref<DailyMission>& mission : _data.missions) {
        Attach(*mission);
    }
    _data.lastGeneratedMissionsScene = static_cast<int>(scene);
    const ItemId progressItem = ProgressionItemId();
    // The progress bar starts the day at zero. The removal has a negative delta, such as -40 for
    // 40 items, and so crosses no milestone.
    _inventory.Remove(progressItem, _inventory.AmountOf(progressItem), ResourceMovementSource::DailyMissionsReset);
    // The day's counters may already be above zero, so a new mission can complete right here. The
    // call also marks the list for saving.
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

// Runs inside `TryClaim`, after the payment. The next step takes over the slot of the claimed
// mission, which keeps the order of the list; without a next step the slot is removed.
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
        // Announced before the next step is measured, so that listeners know it by the time it may
        // complete. It counts the whole day, not from the claim: with its counter at 7, a step
        // that needs 10 starts at 7.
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

// Pays the milestones that this change crossed. With a requirement of 20, a delta of 10 that
// brings the amount to 25 pays, since 15 was below; a further 5 does not, since 25 was not. One
// large change can pay several.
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
    // Kept for the display, since items may still be in flight when a reset replaces the
    // milestones in `_data`.
    _cachedMilestones = milestones;
}

void DailyMissionsModel::GrantMilestoneRewards(const DailyMissionsMilestone& milestone)
{
    // Each paid milestone gets a list of its own, because `ShowRewards` takes one list per window.
    UI::ItemCellList& previews = _rewardsPreviews.emplace_back();
    const ItemsSettings& catalogue = _settings.Local().Items();
    for (const Ref<Reward>& reward : milestone.Rewards()) {
        reward->Apply(ResourceMovementSource::DailyMissionMilestoneReward);
        for (const ItemTypeAmountPair& item : reward->GetItems()) {
            // A draw that found nothing, or an item that the catalogue lacks, has nothing to show.
            if (item.id != ItemId::Undefined && catalogue.Find(item.id)) {
                previews.push_back(Make<UI::ItemPreviewViewModel>(item.id, item.amount, _settings));
            }
        }
    }
}

// Waits for the visible amount to cross a milestone, not the owned one. With 25 owned and 10 in
// flight, 15 are visible; if 5 have just landed, 10 were visible before, so a mark at 15 opens its
// window now. The rewards themselves are already paid.
void DailyMissionsModel::TryShowRewards(int landed)
{
    if (_rewardsPreviews.empty() || !_ui.GetWindow<UI::DailyMissionsWindow>()) {
        return;
    }
    const ItemId token = ProgressionItemId();
    const int visible = _inventory.AmountOf(token) - _flyingResources.GetPendingResources(token);
    for (const Ref<DailyMissionsMilestone>& milestone : _cachedMilestones) {
        const int requirement = milestone->Settings().requirement;
        if (visible - landed < requirement && visible >= requirement) {
            ShowRewards();
        }
    }
}

// The previews are taken when the window is set up, oldest first, so several windows opened in a
// row each get a different list.
void DailyMissionsModel::ShowRewards()
{
    _ui.ShowWindow<UI::RewardsWindow>(this, ShowInHierarchyStrategy::OnTop, [this](UI::RewardsWindow& window) {
        UI::ItemCellList previews;
        if (_rewardsPreviews.empty()) {
            OrvoLogger::LogError("DailyMissionsModel.ShowRewards(): rewards previews are absent.");
        } else {
            previews = std::move(_rewardsPreviews.front());
            _rewardsPreviews.pop_front();
        }
        // The missions window may have closed by then, and the view model is given a null
        // destination.
        const UI::DailyMissionsWindow* missions = _ui.GetWindow<UI::DailyMissionsWindow>();
        window.Init(Make<UI::RewardsWindowViewModel>(_ui, _settings, _flyingResources,
            missions ? missions->DynamicResourcesFlightDestination() : nullptr, std::move(previews),
            UI::RewardsWindowViewModel::DestinationSelectionStrategy::Default));
    });
}

}
