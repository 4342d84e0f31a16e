/*
 * Gathers the registration of the enemies' components in one call: spawning, animation and
 * indicators, then the enemies themselves, then the legs they walk on. It ends with the
 * behaviour-tree tasks, so a caller need not register those separately.
 */
#include "game/world/enemies/EnemyTypes.h"

#include "game/world/enemies/AlienBug.h"
#include "game/world/enemies/AlienEgg.h"
#include "game/world/enemies/AoeIndicator.h"
#include "game/world/enemies/EnemySpawnPoint.h"
#include "game/world/enemies/EnemyTasks.h"
#include "game/world/enemies/Master.h"
#include "game/world/enemies/Tanker.h"
#include "game/world/enemies/legs/CylinderMesh.h"
#include "game/world/enemies/legs/Mimic.h"
#include "game/world/enemies/legs/MimicAppearance.h"
#include "game/world/enemies/legs/MimicLeg.h"
#include "game/world/enemies/legs/MimicMovement.h"
#include "game/world/enemies/spawning/EnemiesPool.h"

namespace Dustreach {

using namespace Gameplay;

void RegisterEnemyTypes()
{
    Types::Register<EnemySpawnPoint, EnemiesPool, EnemyAnimation, AoeIndicator, AoeMasterIndicator>();
    // Concrete enemies only. MimicEnemy is left out, being just the shared base of Scout, Tanker
    // and Master.
    Types::Register<AlienBug, AlienEgg, Scout, Minion, Tanker, Master>();
    Types::Register<Mimic, MimicLeg, MimicAppearance, MimicMovement, CylinderMesh>();
    RegisterEnemyTasks();
}

}
