/*
 * Names the effects that can be played, and serves as the key into their settings. A name without
 * a number takes the one before it plus one, so RevolverShotStatic is 51. A name put inside a
 * group shifts those after it, while the gaps leave room at a group's end.
 */
#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

ENGINE_ENUM(VisualEffectType, None, DestructibleHit, DestructibleStrongHit, DestructibleUltraStrongHit,
    DestructibleBoostedHit, DestructibleDeathDefault = 10, DestructibleDeathWood, DestructibleDeathAluminum,
    DestructibleDeathTin, DestructibleDeathSteel, DestructibleDeathIron, DestructibleDeathGlass, DestructibleDeathCloth,
    DestructibleDeathFiber, DestructibleDeathDriedLeather, InflammableDestructibleDeath = 30,
    InflammableDestructibleHit, RevolverShot = 50, RevolverShotStatic, ShotgunShot, ShotgunShotStatic, RepeaterShot,
    RepeaterShotStatic, SawedOffShotgunShot, SawedOffShotgunShotStatic, DefaultCharacterDamageReceived = 60,
    DefaultEnemyDamageReceived, ScoutEnemyHit = 70, ScoutCharacterHit, ScoutEnemyDeath = 90, AlienBugAttack,
    AlienBugDeath, AlienEggDeath, AlienTankerAttack, AlienMasterAttack, AlienMasterSecondaryAttack, ItemPicked = 110,
    AlienEggBabySpawn = 120);

}
