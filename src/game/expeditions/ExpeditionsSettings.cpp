/*
 * Holds each location's expeditions as read from content and answers lookups by scene. The fields
 * fill a plain list of pairs, from which AfterRead builds the map that Get searches, so a lookup
 * finds nothing until AfterRead has run.
 */
#include "game/expeditions/ExpeditionsSettings.h"

namespace Dustreach {

void ExpeditionsSettings::SceneExpeditionSettingsPair::Describe(Fields& fields)
{
    fields.Add("scene", scene);
    fields.Add("expeditions", expeditions);
}

void ExpeditionsSettings::Describe(Fields& fields)
{
    fields.Optional("chestTemplate", _chestTemplate);
    fields.Add("icon", _icon);
    fields.Add("expeditionsByScene", _expeditionsByScene);
}

void ExpeditionsSettings::AfterRead()
{
    _expeditionsBySceneDict.clear();
    // try_emplace never overwrites, so a scene listed twice stops the load instead of one list
    // silently winning.
    for (const SceneExpeditionSettingsPair& pair : _expeditionsByScene) {
        if (!_expeditionsBySceneDict.try_emplace(pair.scene, pair.expeditions).second) {
            throw ContentError(fmt::format("{} has two lists of expeditions", pair.scene));
        }
    }
}

const ExpeditionsSettings::List* ExpeditionsSettings::Get(Scene scene) const
{
    const auto found = _expeditionsBySceneDict.find(scene);
    return found == _expeditionsBySceneDict.end() ? nullptr : &found->second;
}

// Walks the pairs, not the map, so locations keep the order of the content.
std::vector<Ref<ExpeditionSettings>> ExpeditionsSettings::AllExpeditions() const
{
    std::vector<Ref<ExpeditionSettings>> all;
    for (const SceneExpeditionSettingsPair& pair : _expeditionsByScene) {
        all.insert(all.end(), pair.expeditions.begin(), pair.expeditions.end());
    }
    return all;
}

}
