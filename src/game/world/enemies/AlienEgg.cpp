/*
 * Runs the egg's side of hatching. The SummonSpawnEnded clip event raises ReadyToSpawnBug, a
 * listener hands a bug to AddBug, and the egg follows that bug until it dies or the egg's life
 * ends.
 */
#include "game/world/enemies/AlienEgg.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/enemies/AlienBug.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float NearestLanding = 0.5f;
constexpr float FarthestLanding = 2.0f;

}

void AlienEgg::Describe(Fields& fields)
{
    Enemy::Describe(fields);
    fields.Add("spawnVfx", _spawnVfx);
}

void AlienEgg::LimitBrood(int bugsLimit, float bugSpawnDelay)
{
    Tree().SetVariable("c_MaxBugsCount", bugsLimit);
    Tree().SetVariable("c_BugSpawnCooldown", bugSpawnDelay);
    Tree().SetVariable("BugsCount", 0);
}

void AlienEgg::AddBug(AlienBug& bug)
{
    bug.Events().Died.Subscribe(this, &AlienEgg::HandleBugDied);
    _bugs.emplace_back(bug);
    const Vec2 landing = GetRandomPointInAnnulus(NearestLanding, FarthestLanding);
    bug.PlaySpawnAnimation({landing.x, 0.0f, landing.y});
}

Vec2 AlienEgg::GetRandomPointInAnnulus(float minRadius, float maxRadius)
{
    // Normalising keeps only the direction; the distance is then drawn on its own, so with 0.5 and
    // 2.0 no bug lands nearer than half a unit.
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    return direction * Random::Range(minRadius, maxRadius);
}

void AlienEgg::OnAnimationEvent(EnemyAnimationEventType type)
{
    if (type == EnemyAnimationEventType::SummonSpawnEnded) {
        _spawnVfx->Play();
        ReadyToSpawnBug.Raise();
    }
}

void AlienEgg::OnDispose()
{
    // The bugs outlive the egg, so each that still exists must stop reporting to it. Handles of
    // destroyed ones are null and skipped.
    for (const Handle<Enemy>& bug : std::exchange(_bugs, {})) {
        if (bug) {
            bug->Events().Died.Unsubscribe(this);
        }
    }
}

void AlienEgg::HandleBugDied(Enemy& bug)
{
    bug.Events().Died.Unsubscribe(this);
    std::erase(_bugs, &bug);
    Tree().SendEvent("BugDied");
}

}
