/*
 * Ties the events of each enemy kind to the sound effects set in content, played where the enemy
 * stands. `Subscribe` runs at each enabling, and each override calls its parent's first, so a
 * master gets the common fight sounds, the leg sounds and its own attack. The `Describe` overrides
 * chain in the same way to keep the inherited fields.
 */
#include "game/sounds/EnemySounds.h"

#include "game/world/enemies/AlienBug.h"
#include "game/world/enemies/AlienEgg.h"
#include "game/world/enemies/Master.h"
#include "game/world/enemies/legs/Mimic.h"

namespace Dustreach {

using namespace Gameplay;

void EnemySounds::Describe(Fields& fields)
{
    fields.Optional("attackPrepare", _attackPrepare);
    fields.Optional("attackAttempt", _attackAttempt);
    fields.Optional("attackHit", _attackHit);
    fields.Optional("gotDamaged", _gotDamaged);
    fields.Optional("death", _death);
}

void EnemySounds::Subscribe()
{
    EnemyEventsBridge& events = Host().Get<Enemy>().Events();
    PlayOn(events.AttackTriggered, _attackPrepare);
    PlayOn(events.AttackAttemptPerformed, _attackAttempt);
    PlayOn(events.DamageCharacter, _attackHit);
    PlayOn(events.DamageApplied, _gotDamaged);
    PlayOn(events.Died, _death);
}

void BugSounds::Describe(Fields& fields)
{
    EnemySounds::Describe(fields);
    fields.Optional("spawnSound", _spawnSound);
    fields.Optional("runSound", _runSound);
}

void BugSounds::Subscribe()
{
    EnemySounds::Subscribe();
    PlayOn(Host().Get<AlienBug>().Spawned, _spawnSound);
}

void BugSounds::Update()
{
    // The effect's own least interval makes a patter of this.
    Play3D(_runSound, Host().Position());
}

void EggSounds::Subscribe()
{
    EnemySounds::Subscribe();
    // An egg reuses the prepare effect, so it sounds both when an attack is triggered and when the
    // egg is ready to spawn a bug.
    PlayOn(Host().Get<AlienEgg>().ReadyToSpawnBug, _attackPrepare);
}

void ScoutSounds::Describe(Fields& fields)
{
    EnemySounds::Describe(fields);
    fields.Optional("mimicLegDeployed", _mimicLegDeployed);
    fields.Optional("mimicLegTucked", _mimicLegTucked);
}

void ScoutSounds::Subscribe()
{
    EnemySounds::Subscribe();
    // `AlienMasterSounds` comes through here too, so a master also needs a `Mimic` beside it.
    auto& body = Host().Get<Mimic>();
    PlayOn(body.LegDeployed, _mimicLegDeployed);
    PlayOn(body.LegTucked, _mimicLegTucked);
}

void AlienMasterSounds::Describe(Fields& fields)
{
    ScoutSounds::Describe(fields);
    fields.Optional("masterAttackPerformed", _masterAttackPerformed);
}

void AlienMasterSounds::Subscribe()
{
    ScoutSounds::Subscribe();
    PlayOn(Host().Get<Master>().MasterAttackAttemptPerformed, _masterAttackPerformed);
}

}
