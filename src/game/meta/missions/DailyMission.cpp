/*
 * Carries a mission from measured to completed to claimed, and turns missions and milestones into
 * records for saving. Rewards are made with the object, from saved records or freshly from the
 * numbers in the settings. `UpdateProgress` follows the day's counter until the requirement is
 * met, and after that `TryClaim` can pay. Progress and the two flags are not saved, so the counter
 * has to be measured again after loading.
 */
#include "game/meta/missions/DailyMission.h"

#include "game/items/ResourceMovementSource.h"
#include "game/items/rewards/RewardsFactory.h"

namespace Dustreach::DailyMissions {

namespace {

RewardList CreateRewards(
    const RewardsFactory& factory, const std::vector<int>& ids, const std::vector<RewardsSerializable>* saved)
{
    return saved ? factory.CreateRewards(*saved) : factory.CreateRewards(ids);
}

/// Every deputy star that a mission pays brings a pass token with it, whatever the bar counts.
Ref<Reward> CreateBattlePassTokenReward(const RewardsFactory& factory, const RewardList& rewards)
{
    // The stars of all rewards are summed into one token reward: rewards of 2 and 3 stars give a
    // single one of 5. Without stars the amount is 0.
    int tokens = 0;
    for (const Ref<Reward>& reward : rewards) {
        tokens += AmountOf(reward->GetItems(), ItemId::DailyMissionsToken);
    }
    ItemRewardSettings settings;
    settings.itemId = ItemId::BattlePassToken;
    settings.amount = tokens;
    return factory.CreateReward(settings);
}

std::vector<RewardsSerializable> Serialize(const RewardList& rewards)
{
    std::vector<RewardsSerializable> saved;
    for (const Ref<Reward>& reward : rewards) {
        saved.push_back(reward->ToSerializable());
    }
    return saved;
}

}

void DailyMissionSerializable::Describe(Fields& fields)
{
    fields.Optional("_scene", scene);
    fields.Optional("_missionType", missionType);
    fields.Optional("_missionIndex", missionIndex);
    fields.Optional("_rewards", rewards);
}

void MissionsBatch::Describe(Fields& fields)
{
    fields.Optional("_missions", missions);
}

void DailyMissionsMilestoneSerializable::Describe(Fields& fields)
{
    fields.Optional("_milestoneIndex", milestoneIndex);
    fields.Optional("_rewards", rewards);
}

void MilestoneBatch::Describe(Fields& fields)
{
    fields.Optional("_milestones", milestones);
}

// A null `saved` means a new draw. The pass tokens are counted from the rewards after a load as
// well, so they need no record of their own.
DailyMission::DailyMission(const MissionSettings& settings, const DailyMissionLocalSettings& local,
    const RewardsFactory& factory, Scene scene, int index, const std::vector<RewardsSerializable>* saved,
    bool hasNextMission)
    : _settings(settings)
    , _local(local)
    , _rewards(CreateRewards(factory, settings.rewards, saved))
    , _battlePassTokens(CreateBattlePassTokenReward(factory, _rewards))
    , _scene(scene)
    , _index(index)
    , _hasNextMission(hasNextMission)
{
}

bool DailyMission::TryClaim()
{
    if (_isClaimed || !_isCompleted) {
        return false;
    }
    // Held, since the claim takes the mission out of its list.
    const Ref<DailyMission> self(this);
    for (const Ref<Reward>& reward : _rewards) {
        reward->Apply(ResourceMovementSource::DailyMissionsReward);
    }
    _battlePassTokens->Apply(ResourceMovementSource::DailyMissionsReward);
    // Set before the event, so that a listener that tries to claim again gets false.
    _isClaimed = true;
    Claimed.Raise(*this);
    return true;
}

void DailyMission::UpdateProgress(const IDailyStatistics& statistics)
{
    if (!_isCompleted && CheckCompletion(statistics)) {
        _isCompleted = true;
        Completed.Raise(*this);
    }
}

// The counter is capped before it is narrowed to `int`: with a requirement of 5, a counter of 7
// gives a progress of 5 and completes. `ProgressChanged` goes out before `Completed`.
bool DailyMission::CheckCompletion(const IDailyStatistics& statistics)
{
    const std::int64_t statistic = Statistic(statistics);
    if (statistic != _progress) {
        _progress = static_cast<int>(std::min<std::int64_t>(statistic, _settings.requirement));
        ProgressChanged.Raise(Progress());
    }
    return _progress >= _settings.requirement;
}

DailyMissionSerializable DailyMission::ToSerializable() const
{
    // Enums are saved as numbers, so reordering the values of `Scene` or `MissionType` would
    // change what old saves mean.
    return {.scene = static_cast<int>(_scene),
        .missionType = static_cast<int>(Type()),
        .missionIndex = _index,
        .rewards = Serialize(_rewards)};
}

DailyMissionsMilestone::DailyMissionsMilestone(const RewardsFactory& factory, const MilestoneSettings& settings,
    int index, const std::vector<RewardsSerializable>* saved)
    : _settings(settings)
    , _rewards(CreateRewards(factory, settings.rewards, saved))
    , _index(index)
{
}

DailyMissionsMilestoneSerializable DailyMissionsMilestone::ToSerializable() const
{
    return {.milestoneIndex = _index, .rewards = Serialize(_rewards)};
}

}
