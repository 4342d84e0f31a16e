#pragma once

#include "game/meta/missions/DailyMission.h"

namespace Dustreach {
class GlobalProgressModel;
class SettingsModel;
}

namespace Dustreach::DailyMissions {

/// Builds the day's missions and milestones from the remote settings, or again from their saved form.
class MissionsFactory {
public:
    MissionsFactory(const SettingsModel& settings, const GlobalProgressModel& progress, const RewardsFactory& rewards);

    /// The first step of every ladder of the story's current location, in the order of the kinds.
    [[nodiscard]] std::vector<Ref<DailyMission>> CreateZeroLevelMissions(Scene& scene) const;
    /// None, with an error in the log, when the saved step is gone from the settings.
    [[nodiscard]] Ref<DailyMission> CreateMission(const DailyMissionSerializable& saved) const;
    /// The next step of the mission's ladder in that location; none after the last.
    [[nodiscard]] Ref<DailyMission> TryCreateNextMission(const DailyMission* mission, Scene scene) const;
    /// -1 when the step is the last of its ladder, or not in it.
    [[nodiscard]] int GetNextMissionIndex(const MissionSettings& settings, Scene scene) const;
    /// Null when the location, the kind or the step has none.
    [[nodiscard]] const MissionSettings* GetMissionSettings(Scene scene, MissionType type, int index) const;
    [[nodiscard]] std::vector<Ref<DailyMissionsMilestone>> CreateMilestones() const;
    /// None, with an error in the log, when the saved milestone is gone from the settings.
    [[nodiscard]] Ref<DailyMissionsMilestone> CreateMilestone(const DailyMissionsMilestoneSerializable& saved) const;

private:
    [[nodiscard]] const DailyMissionsSettings& Remote() const;
    [[nodiscard]] Ref<DailyMission> Create(const MissionSettings& settings, Scene scene, int index,
        const std::vector<RewardsSerializable>* saved, bool hasNextMission) const;

    const SettingsModel& _settings;
    const GlobalProgressModel& _progress;
    const RewardsFactory& _rewards;
};

}
