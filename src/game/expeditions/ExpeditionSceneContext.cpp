/*
 * Adds the collectable and chest spawn points, both optional, to the fields described by the
 * gameplay scene context.
 */
#include "game/expeditions/ExpeditionSceneContext.h"

namespace Dustreach {

void ExpeditionSceneContext::Describe(Fields& fields)
{
    GameplaySceneContext::Describe(fields);
    fields.Optional("collectableObjectsSpawnPoints", _collectableObjectsSpawnPoints);
    fields.Optional("chestsSpawnPoints", _chestsSpawnPoints);
}

}
