#include "game/models/settings/ExpeditionsRemoteSettings.h"

#include "framework/EnumParseHelper.h"
#include "framework/TryParse.h"

namespace Dustreach {

void ExpeditionsUnlockSettings::ForScene::Describe(Fields& fields)
{
    fields.Optional("scene", scene);
    fields.Optional("absoluteTaskNumber", absoluteTaskNumber);
}

void ExpeditionsUnlockSettings::Describe(Fields& fields)
{
    fields.Optional("tasksToUnlockExpeditions", _tasksToUnlockExpeditions);
}

void ExpeditionsUnlockSettings::AfterRead()
{
    _tasksToUnlockExpeditionsDict.clear();
    for (const ForScene& entry : _tasksToUnlockExpeditions) {
        // A name that is no scene stands for none that the player can be in.
        const Scene scene = EnumParseHelper::TryParse(entry.scene, false, Scene::PersistentScene);
        _tasksToUnlockExpeditionsDict.try_emplace(scene, entry.absoluteTaskNumber);
    }
}

int ExpeditionsUnlockSettings::GetAbsoluteTaskNumber(Scene scene) const
{
    const auto found = _tasksToUnlockExpeditionsDict.find(scene);
    return found == _tasksToUnlockExpeditionsDict.end() ? 0 : found->second;
}

int ExpeditionsUnlockSettings::FirstUnlockTaskNumber() const
{
    return _tasksToUnlockExpeditions.empty() ? 0 : _tasksToUnlockExpeditions.front().absoluteTaskNumber;
}

ExpeditionsRemoteSettings::ExpeditionsRemoteSettings()
{
    // Unlike other texts, a malformed one locks nothing rather than falling back.
    TryParse::Json(Config().tasksToUnlockExpeditions, _unlockSettings);
}

}
