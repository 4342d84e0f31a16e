#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/flow/Scene.h"
#include "game/items/rewards/RewardsSettings.h"
#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach::DailyMissions {

/// The numbers are in saves.
ENGINE_ENUM(MissionType, DailyLogin = 2, BreakObjects = 4, KillEnemies = 6, CompleteExpeditions = 8,
    CollectIdleLoot = 10, CollectExpeditionLoot = 12);
/// How the window labels a mission's numbers.
ENGINE_ENUM(DailyMissionProgressType, Count = 0, Minutes = 1);

/// One step of a kind's ladder: the day's count that it asks for, and the rewards that it pays.
struct MissionSettings {
    virtual ~MissionSettings() = default;

    int requirement = 0;
    std::vector<int> rewards;

    void Describe(Fields& fields);
    [[nodiscard]] virtual MissionType Type() const = 0;
};

template <MissionType Kind>
struct KindMissionSettings final : MissionSettings {
    [[nodiscard]] MissionType Type() const override { return Kind; }
};

using DailyLoginMissionSettings = KindMissionSettings<MissionType::DailyLogin>;
using BreakObjectsMissionSettings = KindMissionSettings<MissionType::BreakObjects>;
using KillEnemiesMissionSettings = KindMissionSettings<MissionType::KillEnemies>;
using CompleteExpeditionsMissionSettings = KindMissionSettings<MissionType::CompleteExpeditions>;
using CollectIdleLootMissionSettings = KindMissionSettings<MissionType::CollectIdleLoot>;
using CollectHuntLootMissionSettings = KindMissionSettings<MissionType::CollectExpeditionLoot>;

/// The ladders of one location, a list for each kind.
class MissionsSettings {
public:
    void Describe(Fields& fields);
    /// Once the settings have their place: the lookups point into them.
    void BuildLookups();

    /// Every step, kind after kind.
    [[nodiscard]] const std::vector<const MissionSettings*>& All() const { return _all; }
    /// The ladders in the order in which missions are offered; a kind without steps has an empty one.
    [[nodiscard]] const std::vector<std::pair<MissionType, std::vector<const MissionSettings*>>>& MissionsByType() const
    {
        return _missionsByType;
    }
    /// Empty for a kind without steps.
    [[nodiscard]] const std::vector<const MissionSettings*>& Ladder(MissionType type) const;

private:
    std::vector<DailyLoginMissionSettings> _dailyLogin;
    std::vector<BreakObjectsMissionSettings> _breakObjects;
    std::vector<KillEnemiesMissionSettings> _killEnemies;
    std::vector<CompleteExpeditionsMissionSettings> _completeExpeditions;
    std::vector<CollectIdleLootMissionSettings> _collectIdleLoot;
    std::vector<CollectHuntLootMissionSettings> _collectExpeditionLoot;
    std::vector<const MissionSettings*> _all;
    std::vector<std::pair<MissionType, std::vector<const MissionSettings*>>> _missionsByType;
};

struct SceneMissionsSettings {
    std::string sceneText;
    MissionsSettings missions;
    /// `None` for a name that is no scene.
    Scene scene = Scene::None;

    void Describe(Fields& fields);
    void AfterRead();
};

/// A mark on the day's progress bar.
struct MilestoneSettings {
    /// An amount of the progression item.
    int requirement = 0;
    std::vector<int> rewards;

    void Describe(Fields& fields);
};

struct ProgressionSettings {
    std::string progressItemText;
    std::vector<MilestoneSettings> milestones;
    /// `Undefined` for a name that is no item.
    ItemId progressionItemId = ItemId::Undefined;

    void Describe(Fields& fields);
    void AfterRead();
};

/// The day's missions of each location, the milestones of the progress bar, and the rewards that both name.
class DailyMissionsSettings {
public:
    DailyMissionsSettings() = default;
    // The lookups point into the lists, which a move keeps in place and a copy would not.
    DailyMissionsSettings(const DailyMissionsSettings&) = delete;
    DailyMissionsSettings& operator=(const DailyMissionsSettings&) = delete;
    DailyMissionsSettings(DailyMissionsSettings&&) = default;
    DailyMissionsSettings& operator=(DailyMissionsSettings&&) = default;

    void Describe(Fields& fields);
    void AfterRead();

    [[nodiscard]] const RewardsSettings& Rewards() const { return _rewards; }
    [[nodiscard]] const ProgressionSettings& Progression() const { return _progression; }
    /// Null for a location that has no missions.
    [[nodiscard]] const MissionsSettings* GetMissions(Scene scene) const;

private:
    RewardsSettings _rewards;
    std::vector<SceneMissionsSettings> _stages;
    ProgressionSettings _progression;
    /// The first entry of each scene.
    std::map<Scene, std::size_t> _stageIndices;
};

class DailyMissionsRemoteSettings : RemoteSettingsView {
public:
    DailyMissionsRemoteSettings();

    /// False when neither the remote text nor the built-in one could be read: the missions are then off.
    [[nodiscard]] bool IsAvailable() const { return _isAvailable; }
    [[nodiscard]] const DailyMissionsSettings& General() const { return *_general; }
    /// An absolute task number: the button shows from it, and the feature is announced at it.
    [[nodiscard]] int TaskToShowButton() const { return Config().taskToShowDailyMissionsButton; }

private:
    std::unique_ptr<DailyMissionsSettings> _general = std::make_unique<DailyMissionsSettings>();
    bool _isAvailable = false;
};

struct DailyMissionLocalSettings {
    MissionType type = MissionType::DailyLogin;
    std::string title;
    DailyMissionProgressType progressType = DailyMissionProgressType::Count;

    void Describe(Fields& fields);
};

/// What the artists own: each kind's title and how its numbers read, and the pictures of the milestones.
class DailyMissionsLocalSettings {
public:
    void Describe(Fields& fields);
    void AfterRead();

    /// Null, with an error in the log, for a kind that has no entry.
    [[nodiscard]] const DailyMissionLocalSettings* Get(MissionType type) const;
    [[nodiscard]] Asset<Sprite> DefaultMilestoneIcon() const { return _defaultMilestoneIcon.Get(); }
    [[nodiscard]] Asset<Sprite> LastMilestoneIcon() const { return _lastMilestoneIcon.Get(); }

private:
    std::vector<DailyMissionLocalSettings> _settings;
    LazyAsset<Sprite> _defaultMilestoneIcon;
    LazyAsset<Sprite> _lastMilestoneIcon;
    std::map<MissionType, std::size_t> _indices;
};

}
