/*
 * Defines the missions and milestones of a day and the records in which they are saved. A mission
 * asks its subclass for one counter, compares it with the requirement and reports through events;
 * the model listens to `Completed` and `Claimed` on `DailyMission`, which the narrower
 * `IDailyMission` leaves out. Milestones just hold their rewards, and the model decides when to
 * pay them. Both keep references to their settings, which must outlive them.
 */
#pragma once

#include "game/items/rewards/Reward.h"
#include "game/meta/missions/DailyMissionsSettings.h"
#include "game/meta/statistics/DailyStatistics.h"

namespace Dustreach {
class RewardsFactory;
}

namespace Dustreach::DailyMissions {

// A mission caps `progress` at `requirement`, so a bar drawn from the two does not run over.
struct MissionProgress {
    int progress = 0;
    int requirement = 0;

    bool operator==(const MissionProgress&) const = default;
};

/// A mission as the window and the HUD see it.
class IDailyMission : public Object {
public:
    // Raised while the mission is uncompleted and the counter differs from the stored progress.
    // That includes a fall, such as from 3 to 0 when the day's counter starts over.
    Event<MissionProgress> ProgressChanged;

    [[nodiscard]] virtual bool IsCompleted() const = 0;
    [[nodiscard]] virtual const std::string& Title() const = 0;
    [[nodiscard]] virtual bool HasNextMission() const = 0;
    [[nodiscard]] virtual MissionProgress Progress() const = 0;
    [[nodiscard]] virtual DailyMissionProgressType ProgressType() const = 0;
    [[nodiscard]] virtual const RewardList& Rewards() const = 0;
    /// Pays once, and only when completed.
    virtual bool TryClaim() = 0;
};

/// A mission as it is saved: its step, and the items that its rewards were drawn to.
struct DailyMissionSerializable {
    int scene = static_cast<int>(Scene::None);
    int missionType = 0;
    int missionIndex = 0;
    std::vector<RewardsSerializable> rewards;

    void Describe(Fields& fields);
};

struct MissionsBatch {
    // Unset is not the same as empty: the model keeps its present missions when the list is
    // absent, but an empty list clears them.
    std::optional<std::vector<DailyMissionSerializable>> missions;

    void Describe(Fields& fields);
};

/// One step of a ladder: it measures one of the day's counters against its requirement.
class DailyMission : public IDailyMission {
public:
    // Raised at most once in an object's life. A mission rebuilt from a save starts uncompleted,
    // and raises it again if the counter still meets the requirement.
    Event<IDailyMission&> Completed;
    // Raised after the rewards are paid. It passes the concrete type, which the model needs to
    // make the next step.
    Event<DailyMission&> Claimed;

    [[nodiscard]] MissionType Type() const { return _settings.Type(); }
    [[nodiscard]] const MissionSettings& Settings() const { return _settings; }
    [[nodiscard]] Scene GetScene() const { return _scene; }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] bool IsClaimed() const { return _isClaimed; }
    [[nodiscard]] const Reward& BattlePassTokens() const { return *_battlePassTokens; }

    [[nodiscard]] bool IsCompleted() const override { return _isCompleted; }
    [[nodiscard]] const std::string& Title() const override { return _local.title; }
    [[nodiscard]] bool HasNextMission() const override { return _hasNextMission; }
    [[nodiscard]] MissionProgress Progress() const override { return {_progress, _settings.requirement}; }
    [[nodiscard]] DailyMissionProgressType ProgressType() const override { return _local.progressType; }
    [[nodiscard]] const RewardList& Rewards() const override { return _rewards; }
    bool TryClaim() override;

    /// Measures the day's counter, and completes once it reaches the requirement; a completed mission stays so.
    void UpdateProgress(const IDailyStatistics& statistics);
    [[nodiscard]] DailyMissionSerializable ToSerializable() const;

protected:
    DailyMission(const MissionSettings& settings, const DailyMissionLocalSettings& local, const RewardsFactory& factory,
        Scene scene, int index, const std::vector<RewardsSerializable>* saved, bool hasNextMission);

    /// The day's counter that this kind measures.
    [[nodiscard]] virtual std::int64_t Statistic(const IDailyStatistics& statistics) const = 0;

private:
    // Does more than check: it stores the new progress and raises `ProgressChanged`.
    [[nodiscard]] bool CheckCompletion(const IDailyStatistics& statistics);

    const MissionSettings& _settings;
    const DailyMissionLocalSettings& _local;
    // Must stay declared before `_battlePassTokens`, which is counted from these rewards while the
    // constructor runs.
    RewardList _rewards;
    Ref<Reward> _battlePassTokens;
    Scene _scene;
    int _index;
    int _progress = 0;
    bool _hasNextMission;
    // The flags move one way, from completed to claimed, and are left out of the saved record.
    bool _isCompleted = false;
    bool _isClaimed = false;
};

// `Kind` fixes the settings that the constructor accepts, and `Counter` points to the member of
// `IDailyStatistics` to read. A kind that measures one statistic thus needs an alias, not a class
// of its own.
template <MissionType Kind, auto Counter>
class StatisticMission final : public DailyMission {
public:
    StatisticMission(const KindMissionSettings<Kind>& settings, const DailyMissionLocalSettings& local,
        const RewardsFactory& factory, Scene scene, int index, const std::vector<RewardsSerializable>* saved,
        bool hasNextMission)
        : DailyMission(settings, local, factory, scene, index, saved, hasNextMission)
    {
    }

private:
    [[nodiscard]] std::int64_t Statistic(const IDailyStatistics& statistics) const override
    {
        return (statistics.*Counter)();
    }
};

using DailyLoginMission = StatisticMission<MissionType::DailyLogin, &IDailyStatistics::LoginsCount>;
using BreakObjectsMission = StatisticMission<MissionType::BreakObjects, &IDailyStatistics::DestroyedObjectsCount>;
using KillEnemiesMission = StatisticMission<MissionType::KillEnemies, &IDailyStatistics::KillsCount>;
using CompleteExpeditionsMission =
    StatisticMission<MissionType::CompleteExpeditions, &IDailyStatistics::CompletedExpeditionsCount>;
using CollectIdleLootMission =
    StatisticMission<MissionType::CollectIdleLoot, &IDailyStatistics::CollectedIdleLootMinutes>;
using CollectHuntLootMission =
    StatisticMission<MissionType::CollectExpeditionLoot, &IDailyStatistics::CollectedHuntLootTimes>;

struct DailyMissionsMilestoneSerializable {
    // The record names its milestone by this index alone, so reordering the milestones in the
    // settings would tie old saves to other marks.
    int milestoneIndex = 0;
    std::vector<RewardsSerializable> rewards;

    void Describe(Fields& fields);
};

struct MilestoneBatch {
    // As in `MissionsBatch`, an absent list leaves the model's milestones as they are.
    std::optional<std::vector<DailyMissionsMilestoneSerializable>> milestones;

    void Describe(Fields& fields);
};

/// A mark on the day's progress bar; it pays when the progression item reaches its requirement.
class DailyMissionsMilestone final : public Object {
public:
    DailyMissionsMilestone(const RewardsFactory& factory, const MilestoneSettings& settings, int index,
        const std::vector<RewardsSerializable>* saved);

    [[nodiscard]] const RewardList& Rewards() const { return _rewards; }
    [[nodiscard]] const MilestoneSettings& Settings() const { return _settings; }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] DailyMissionsMilestoneSerializable ToSerializable() const;

private:
    const MilestoneSettings& _settings;
    RewardList _rewards;
    int _index;
};

}
