/*
 * Finds the gameplay context of the active scene for code that can't work without it, and declares
 * the fields that a scene's content can fill in.
 */
#include "game/flow/scenes/GameplaySceneContext.h"

#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/SpawnPointsSettings.h"
#include "game/world/enemies/EnemySpawnPoint.h"
#include "game/world/enemies/spawning/EnemiesPool.h"

namespace Dustreach {

GameplaySceneContext& GameplaySceneContext::Of(const ScenesModel& scenes)
{
    auto* context = scenes.TryGetActiveSceneContext<GameplaySceneContext>(true);
    // Throwing here, with the name of the template that is needed, spares callers a null check:
    // the reference they get is always to a real context.
    if (!context) {
        throw std::logic_error("The active scene has no gameplay context: give it templates/gameplay/playable");
    }
    return *context;
}

void GameplaySceneContext::Describe(Fields& fields)
{
    // The base declares its own fields first, and leaving this call out would lose them.
    SceneContext::Describe(fields);
    // These fields are optional, so a scene may leave some of them out.
    fields.Optional("cameras", _cameras);
    fields.Optional("character", _character);
    fields.Optional("spawnPoints", _spawnPoints);
    fields.Optional("droppableMaterialsPool", _droppableMaterialsPool);
    fields.Optional("worldSpaceUIPool", _worldSpaceUIPool);
    fields.Optional("visualEffectsPool", _visualEffectsPool);
    fields.Optional("enemiesPool", _enemiesPool);
    fields.Optional("enemiesSpawnPoints", _enemiesSpawnPoints);
}

}
