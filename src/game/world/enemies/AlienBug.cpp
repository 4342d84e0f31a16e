/*
 * Decides which effect the bug's death shows and runs its leap out of the egg. An AttackEnded clip
 * event marks it as burst until the next Init, and DeathEffect reads that mark.
 */
#include "game/world/enemies/AlienBug.h"

#include "engine/animation/Tweens.h"
#include "engine/behaviour/BehaviourTree.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float JumpHeight = 1.0f;
constexpr float JumpSeconds = 0.5f;

}

void AlienBug::Describe(Fields& fields)
{
    Enemy::Describe(fields);
    fields.Optional("explodeEffect", _explodeEffect);
    fields.Optional("blastRadius", _blastRadius);
}

VisualEffectType AlienBug::DeathEffect() const
{
    return _hasExploded ? _explodeEffect : Enemy::DeathEffect();
}

void AlienBug::Init(const EnemyLife& life)
{
    Enemy::Init(life);
    _hasExploded = false;
    Tree().SetVariable("c_BlastRange", _blastRadius);
}

void AlienBug::PlaySpawnAnimation(Vec3 localPosition)
{
    Tweens::Jump(this, Tweens::LocalPositionOf(Host()), localPosition, JumpHeight, JumpSeconds)
        .OnComplete([this, localPosition] {
            // The tree waits for nothing here but the landing: both it and the listeners of
            // Spawned hear only once the tween completes.
            Tree().SendEvent("SpawnAnimationEnded");
            Spawned.Raise(localPosition);
        });
}

void AlienBug::OnAnimationEvent(EnemyAnimationEventType type)
{
    // Or-ed in, so a later event of another type cannot clear it.
    _hasExploded |= type == EnemyAnimationEventType::AttackEnded;
}

}
