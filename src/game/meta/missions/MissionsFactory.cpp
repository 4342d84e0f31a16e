/*
 * Turns steps of the remote settings into mission objects, either fresh or with the rewards of a
 * save. The routes find a step by scene, kind and index, then meet in `Create`, which adds the
 * local settings and picks the mission class. Steps are recognised by address, so a mission has to
 * refer to the very settings that the ladders point into. Milestones have a single class and are
 * made directly. A step that can't be built gives an empty reference, which callers have to check.
 */
#include "game/meta/missions/MissionsFactory.h"

#include "game/flow/GlobalProgressModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/models/settings/ScriptableSettingsCollection.h"

namespace Dustreach::DailyMissions {

namespace {

// Narrows the general step to the settings type that `Mission` takes. The cast gives null when
// `Mission` is paired with the wrong kind, and the result is then empty.
template <class Mission, MissionType Kind>
Ref<DailyMission> Build(const MissionSettings& settings, const DailyMissionLocalSettings& local,
    const RewardsFactory& rewards, Scene scene, int index, const std::vector<RewardsSerializable>* saved,
    bool hasNextMission)
{
    const auto* own = dynamic_cast<const KindMissionSettings<Kind>*>(&settings);
    if (!own) {
        return nullptr;
    }
    return Make<Mission>(*own, local, rewards, scene, index, saved, hasNextMission);
}

}

MissionsFactory::MissionsFactory(
    const SettingsModel& settings, const GlobalProgressModel& progress, const RewardsFactory& rewards)
    : _settings(settings)
    , _progress(progress)
    , _rewards(rewards)
{
}

const DailyMissionsSettings& MissionsFactory::Remote() const
{
    return _settings.Remote().DailyMissions().General();
}

// `scene` is an output: it is set before the settings are looked up, so the caller learns the
// location even when the list comes back empty.
std::vector<Ref<DailyMission>> MissionsFactory::CreateZeroLevelMissions(Scene& scene) const
{
    scene = _progress.ReachedScene();
    std::vector<Ref<DailyMission>> missions;
    const MissionsSettings* stage = Remote().GetMissions(scene);
    if (!stage) {
        return missions;
    }
    for (const auto& [type, ladder] : stage->MissionsByType()) {
        if (ladder.empty()) {
            continue;
        }
        // Step 0 has a successor only if the ladder holds at least two steps. A null `saved` marks
        // a fresh mission. One that can't be built is left out, so the list may be shorter than
        // the number of ladders.
        if (Ref<DailyMission> mission = Create(*ladder.front(), scene, 0, nullptr, ladder.size() > 1)) {
            missions.push_back(std::move(mission));
        }
    }
    return missions;
}

Ref<DailyMission> MissionsFactory::CreateMission(const DailyMissionSerializable& saved) const
{
    // The casts accept any saved number. A scene or kind that the settings lack finds no step
    // below and ends in the logged error.
    const auto scene = static_cast<Scene>(saved.scene);
    const auto type = static_cast<MissionType>(saved.missionType);
    const MissionSettings* settings = GetMissionSettings(scene, type, saved.missionIndex);
    if (!settings) {
        OrvoLogger::LogError("There are no settings found for daily mission {} {} {}.", saved.scene, saved.missionType,
            saved.missionIndex);
        return nullptr;
    }
    // Whether a next step exists is worked out from the current settings, not taken from the save,
    // so a ladder that has since grown or shrunk is respected.
    return Create(*settings, scene, saved.missionIndex, &saved.rewards, GetNextMissionIndex(*settings, scene) != -1);
}

Ref<DailyMission> MissionsFactory::TryCreateNextMission(const DailyMission* mission, Scene scene) const
{
    if (!mission) {
        return nullptr;
    }
    const int next = GetNextMissionIndex(mission->Settings(), scene);
    if (next == -1) {
        return nullptr;
    }
    const MissionSettings* settings = GetMissionSettings(scene, mission->Type(), next);
    if (!settings) {
        return nullptr;
    }
    // Looks one past the new step. In a ladder of three, leaving step 0 gives `next` 1, and step 2
    // exists, so this is true; leaving step 1 gives `next` 2, and there is no step 3, so it is
    // false.
    const bool hasNext = GetMissionSettings(scene, mission->Type(), next + 1) != nullptr;
    return Create(*settings, scene, next, nullptr, hasNext);
}

int MissionsFactory::GetNextMissionIndex(const MissionSettings& settings, Scene scene) const
{
    const MissionsSettings* stage = Remote().GetMissions(scene);
    if (!stage) {
        return -1;
    }
    const auto& ladder = stage->Ladder(settings.Type());
    // Compares addresses, not contents: a copy of a step with equal numbers would not be found and
    // would count as having no next step.
    const auto found = std::ranges::find(ladder, &settings);
    if (found == ladder.end() || std::next(found) == ladder.end()) {
        return -1;
    }
    // The position of the found step plus one: in a ladder of three, step 1 gives 2, while step 2
    // has already returned -1 above.
    return static_cast<int>(found - ladder.begin()) + 1;
}

const MissionSettings* MissionsFactory::GetMissionSettings(Scene scene, MissionType type, int index) const
{
    const MissionsSettings* stage = Remote().GetMissions(scene);
    // A negative index has to be refused here, since the check below only guards the upper end.
    if (!stage || index < 0) {
        return nullptr;
    }
    const auto& ladder = stage->Ladder(type);
    return index < std::ssize(ladder) ? ladder[index] : nullptr;
}

std::vector<Ref<DailyMissionsMilestone>> MissionsFactory::CreateMilestones() const
{
    std::vector<Ref<DailyMissionsMilestone>> milestones;
    const auto& settings = Remote().Progression().milestones;
    for (int i = 0; i < std::ssize(settings); ++i) {
        // The position in the settings becomes the milestone's index, and `CreateMilestone` uses
        // it to find the settings again, so reordering the list changes which settings a saved
        // milestone gets.
        milestones.push_back(Make<DailyMissionsMilestone>(_rewards, settings[i], i, nullptr));
    }
    return milestones;
}

Ref<DailyMissionsMilestone> MissionsFactory::CreateMilestone(const DailyMissionsMilestoneSerializable& saved) const
{
    const auto& settings = Remote().Progression().milestones;
    // With three milestones only 0 to 2 pass; anything else would read outside the list.
    if (saved.milestoneIndex < 0 || saved.milestoneIndex >= std::ssize(settings)) {
        OrvoLogger::LogError("There are no settings found for daily missions milestone {}.", saved.milestoneIndex);
        return nullptr;
    }
    return Make<DailyMissionsMilestone>(_rewards, settings[saved.milestoneIndex], saved.milestoneIndex, &saved.rewards);
}

Ref<DailyMission> MissionsFactory::Create(const MissionSettings& settings, Scene scene, int index,
    const std::vector<RewardsSerializable>* saved, bool hasNextMission) const
{
    const DailyMissionLocalSettings* local = _settings.Local().DailyMissions().Get(settings.Type());
    // `Get` has already logged the missing kind.
    if (!local) {
        return nullptr;
    }
    using enum MissionType;
    // There is no `default`, so a kind without a case falls through to the error below. A new kind
    // needs its own case here as well as a ladder in `BuildLookups`.
    switch (settings.Type()) {
    case DailyLogin:
        return Build<DailyLoginMission, DailyLogin>(settings, *local, _rewards, scene, index, saved, hasNextMission);
    case BreakObjects:
        return Build<BreakObjectsMission, BreakObjects>(
            settings, *local, _rewards, scene, index, saved, hasNextMission);
    case KillEnemies:
        return Build<KillEnemiesMission, KillEnemies>(settings, *local, _rewards, scene, index, saved, hasNextMission);
    case CompleteExpeditions:
        return Build<CompleteExpeditionsMission, CompleteExpeditions>(
            settings, *local, _rewards, scene, index, saved, hasNextMission);
    case CollectIdleLoot:
        return Build<CollectIdleLootMission, CollectIdleLoot>(
            settings, *local, _rewards, scene, index, saved, hasNextMission);
    case CollectExpeditionLoot:
        return Build<CollectHuntLootMission, CollectExpeditionLoot>(
            settings, *local, _rewards, scene, index, saved, hasNextMission);
    }
    OrvoLogger::LogError(
        "DailyMission type {} is not supported in MissionsFactory.", static_cast<int>(settings.Type()));
    return nullptr;
}

}
