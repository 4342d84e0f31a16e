/*
 * Stands between an enemy's animator and its logic: callers set triggers and flags by name, and
 * named clip events come back as typed ones through EventReceived.
 */
#include "game/world/enemies/EnemyAnimation.h"

#include "engine/animation/Animator.h"

namespace Dustreach::Gameplay {

Animator& EnemyAnimation::GetAnimator() const
{
    return Host().Get<Animator>();
}

void EnemyAnimation::TriggerAttackAnimation()
{
    GetAnimator().SetTrigger("Attack");
}

void EnemyAnimation::ToggleSpawnAnimation(bool isSpawning)
{
    GetAnimator().SetBool("Spawn", isSpawning);
}

void EnemyAnimation::TriggerExplodeAnimation()
{
    GetAnimator().SetTrigger("AlienBugInitiateExplosion");
}

void EnemyAnimation::ToggleRunAnimation(bool isRunning)
{
    GetAnimator().SetBool("AlienBugRun", isRunning);
}

void EnemyAnimation::OnCreate()
{
    // Subscribed once for the object's whole existence, unlike the enemy's own subscription, which
    // is renewed with each life.
    GetAnimator().EventReached.Subscribe(this, &EnemyAnimation::HandleClipEvent);
}

void EnemyAnimation::HandleClipEvent(const std::string& name)
{
    using enum EnemyAnimationEventType;
    // Names that match no branch are dropped silently.
    if (name == "HitCharacter") {
        EventReceived.Raise(HitCharacter);
    } else if (name == "AttackEnded") {
        EventReceived.Raise(AttackEnded);
    } else if (name == "Spawn") {
        EventReceived.Raise(SummonSpawnEnded);
        // Lowers the flag after the listeners have heard, so the next spawn animation has to be
        // asked for again.
        ToggleSpawnAnimation(false);
    }
}

}
