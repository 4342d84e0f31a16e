/*
 * Adds three pools to the fields that `SceneContext` describes, each of them optional, so that a
 * scene can go without it.
 */
#include "game/flow/scenes/GameplaySceneContext.h"

#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"

namespace Dustreach {

void GameplaySceneContext::Describe(Fields& fields)
{
    SceneContext::Describe(fields);
    fields.Optional("droppableMaterialsPool", _droppableMaterialsPool);
    fields.Optional("worldSpaceUIPool", _worldSpaceUIPool);
    fields.Optional("visualEffectsPool", _visualEffectsPool);
}

}
