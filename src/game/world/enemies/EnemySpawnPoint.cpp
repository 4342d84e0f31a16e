/*
 * Names the fields that describe a spawn point. Only the enemy type is not optional, and zero is
 * the lowest bound for the count.
 */
#include "game/world/enemies/EnemySpawnPoint.h"

#include "game/world/areas/LockableArea.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach::Gameplay {

void EnemySpawnPoint::Describe(Fields& fields)
{
    fields.Add("enemyType", _enemyType);
    fields.Optional("spawnType", _spawnType);
    fields.Optional("spawnsCount", _spawnsCount).AtLeast(0);
    fields.Optional("lockableArea", _lockableArea);
    fields.Optional("destructibleObject", _destructibleObject);
}

}
