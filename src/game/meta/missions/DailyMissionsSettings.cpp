/*
 * Reads the missions' settings and turns their lists into lookups by location and by kind. The
 * `Describe` methods bind keys to fields, and the `AfterRead` methods then derive enums and
 * indices from the text and lists that were read. The lookups hold raw pointers and list
 * positions, so the lists must not change once they are built. A query goes from a scene to its
 * stage, then from a kind to its ladder, and a miss gives null or an empty list.
 */
#include "game/meta/missions/DailyMissionsSettings.h"

#include "framework/EnumParseHelper.h"

namespace Dustreach::DailyMissions {

namespace {

// Collects the addresses of the elements, not copies, so that lists of different step types share
// one pointer type. A later insertion into the list can leave the result dangling.
template <class Settings>
std::vector<const MissionSettings*> Steps(const std::vector<Settings>& list)
{
    std::vector<const MissionSettings*> steps;
    for (const Settings& settings : list) {
        steps.push_back(&settings);
    }
    return steps;
}

}

void MissionSettings::Describe(Fields& fields)
{
    fields.Optional("requirement", requirement);
    fields.Optional("rewards", rewards);
}

void MissionsSettings::Describe(Fields& fields)
{
    fields.Optional("dailyLogin", _dailyLogin);
    fields.Optional("breakObjects", _breakObjects);
    fields.Optional("killEnemies", _killEnemies);
    fields.Optional("completeExpeditions", _completeExpeditions);
    fields.Optional("collectIdleLoot", _collectIdleLoot);
    fields.Optional("collectExpeditionLoot", _collectExpeditionLoot);
}

void MissionsSettings::BuildLookups()
{
    // Expeditions come last, after the loot that they bring home.
    _missionsByType = {{MissionType::DailyLogin, Steps(_dailyLogin)}, {MissionType::BreakObjects, Steps(_breakObjects)},
        {MissionType::KillEnemies, Steps(_killEnemies)}, {MissionType::CollectIdleLoot, Steps(_collectIdleLoot)},
        {MissionType::CollectExpeditionLoot, Steps(_collectExpeditionLoot)},
        {MissionType::CompleteExpeditions, Steps(_completeExpeditions)}};
    // Without this a second build would append each step to `_all` again.
    _all.clear();
    for (const auto& [type, steps] : _missionsByType) {
        _all.insert(_all.end(), steps.begin(), steps.end());
    }
}

const std::vector<const MissionSettings*>& MissionsSettings::Ladder(MissionType type) const
{
    // The method returns a reference, so the empty ladder has to outlive the call.
    static const std::vector<const MissionSettings*> none;
    const auto found = std::ranges::find(_missionsByType, type, &decltype(_missionsByType)::value_type::first);
    return found == _missionsByType.end() ? none : found->second;
}

void SceneMissionsSettings::Describe(Fields& fields)
{
    fields.Optional("scene", sceneText);
    fields.Optional("missions", missions);
}

void SceneMissionsSettings::AfterRead()
{
    scene = EnumParseHelper::TryParse(sceneText, false, Scene::None);
}

void MilestoneSettings::Describe(Fields& fields)
{
    fields.Optional("requirement", requirement);
    fields.Optional("rewards", rewards);
}

void ProgressionSettings::Describe(Fields& fields)
{
    fields.Optional("progressItemId", progressItemText);
    fields.Optional("milestones", milestones);
}

void ProgressionSettings::AfterRead()
{
    progressionItemId = EnumParseHelper::TryParse(progressItemText, false, ItemId::Undefined);
}

void DailyMissionsSettings::Describe(Fields& fields)
{
    fields.Optional("rewards", _rewards);
    fields.Optional("stages", _stages);
    fields.Optional("progression", _progression);
}

void DailyMissionsSettings::AfterRead()
{
    // The same object may be read twice, first from the remote text and then from the built-in
    // one; positions from the first read must not survive.
    _stageIndices.clear();
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        _stages[i].missions.BuildLookups();
        if (_stages[i].scene != Scene::None) {
            // `try_emplace` keeps the first position: for stages A, B, A the map holds A at 0 and
            // B at 1, and the third is never looked up. A stage whose scene is `None` gets no
            // entry at all.
            _stageIndices.try_emplace(_stages[i].scene, i);
        }
    }
}

const MissionsSettings* DailyMissionsSettings::GetMissions(Scene scene) const
{
    const auto found = _stageIndices.find(scene);
    return found == _stageIndices.end() ? nullptr : &_stages[found->second].missions;
}

DailyMissionsRemoteSettings::DailyMissionsRemoteSettings()
{
    // The missions can't do without their ladders, so a remote text that doesn't parse gives way to the built-in one.
    _isAvailable = TryParse::Json(Config().dailyMissions, *_general)
        || TryParse::Json(RemoteGameConfig().dailyMissions, *_general);
}

void DailyMissionLocalSettings::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("title", title);
    fields.Optional("progressType", progressType);
}

void DailyMissionsLocalSettings::Describe(Fields& fields)
{
    fields.Add("missions", _settings);
    fields.Add("defaultMilestoneIcon", _defaultMilestoneIcon);
    fields.Add("lastMilestoneIcon", _lastMilestoneIcon);
}

void DailyMissionsLocalSettings::AfterRead()
{
    _indices.clear();
    for (std::size_t i = 0; i < _settings.size(); ++i) {
        // As with the stages, the first entry of a kind wins and later duplicates are ignored.
        _indices.try_emplace(_settings[i].type, i);
    }
}

// The pointer leads into `_settings` and is good only while that list stays unchanged.
const DailyMissionLocalSettings* DailyMissionsLocalSettings::Get(MissionType type) const
{
    const auto found = _indices.find(type);
    if (found == _indices.end()) {
        OrvoLogger::LogError("Local settings for daily mission type {} not found.", EnumName(type));
        return nullptr;
    }
    return &_settings[found->second];
}

}
