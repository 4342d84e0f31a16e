/*
 * Carries one enemy through repeated lives and feeds its behaviour tree. OnCreate builds what
 * lasts as long as the object; Init starts a life and Dispose ends it, so the two must come in
 * pairs. During a life, Update lets the tree run only near the character, while hits and clip
 * events reach it as events and variables. Decisions are left to the tree: ApplyDamage itself
 * changes no health.
 */
#include "game/world/enemies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourTree.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/world-ui/WorldSpaceUIOwner.h"
#include "game/graphics/ShaderFlash.h"
#include "game/world/Health.h"
#include "game/world/enemies/EnemiesSettings.h"

namespace Dustreach::Gameplay {

namespace {

/// Seconds of knock-back for each unit of a gun's force.
constexpr float KnockbackDurationCoefficient = 0.05f;

}

void Enemy::Describe(Fields& fields)
{
    fields.Add("enemyType", _enemyType);
    fields.Add("behaviorTree", _behaviorTreeAsset);
    fields.Add("animation", _animation);
    fields.Add("canvasView", _canvasView);
    fields.Optional("isDestroyable", _isDestroyable);
    fields.Optional("damageReceivedEffect", _damageReceivedEffect);
    fields.Optional("damageDealtEffect", _damageDealtEffect);
    fields.Optional("deathEffect", _deathEffect);
    fields.Optional("attackTriggeredEffect", _attackTriggeredEffect);
    fields.Optional("attackAttemptEffect", _attackAttemptEffect);
}

bool Enemy::IsLiving() const
{
    return GetHealth().Current() > 0.0f;
}

Health& Enemy::GetHealth() const
{
    return Host().Get<Health>();
}

WorldSpaceUIOwner& Enemy::GetWorldSpaceUIOwner() const
{
    return *_worldSpaceUIOwner;
}

BehaviourTree& Enemy::Tree() const
{
    return *_tree;
}

void Enemy::OnCreate()
{
    _worldSpaceUIOwner = Make<WorldSpaceUIOwner>(_canvasView->Get<Canvas>());
    _tree = Host().Add<BehaviourTree>();
    _tree->SetTree(_behaviorTreeAsset);
    // Stays off until Init has supplied a character and Update finds it near enough.
    _tree->SetEnabled(false);
}

void Enemy::Init(const EnemyLife& life)
{
    _character = life.character.Host();
    _spawnPointIndex = life.spawnPointIndex;
    _dps = life.dps;
    _knockbackReduction = life.settings.knockbackReduction;
    _sleepingDistance = life.settings.sleepingDistance;
    GetHealth().Init(life.health);

    // One that comes out of the pool must not take up its last life.
    _tree->Restart();
    _tree->SetEnabled(false);
    _animation->GetAnimator().Restart();

    _events.Init(*this, *_tree);
    // The variables go in after the restart above, so that the tree starts this life with this
    // life's values.
    FeedTree(life);
    // Dispose undoes this subscription, since the component is reused and Init subscribes anew for
    // each life.
    _animation->EventReceived.Subscribe(this, &Enemy::HandleAnimationEvent);
}

void Enemy::FeedTree(const EnemyLife& life)
{
    const EnemySettings& settings = life.settings;
    _tree->TrySetVariable("c_AttackCooldown", settings.attackCooldown);
    _tree->TrySetVariable("c_BlindAttackInterval", settings.blindAttackInterval);
    _tree->TrySetVariable("c_MeleeAttackRange", settings.meleeAttackRange);
    _tree->TrySetVariable("c_PursuitRange", settings.pursuitRange);
    _tree->TrySetVariable("c_HorizontalMovementSpeed", settings.horizontalMovementSpeed);
    _tree->TrySetVariable("c_AttackAnimationName", settings.attackAnimationName);
    _tree->TrySetVariable("c_DeadAnimationName", settings.deadAnimationName);
    _tree->TrySetVariable("c_Character", Handle<Object>(life.character.Host()));
    _tree->TrySetVariable("c_CharacterHealth", Handle<Object>(life.character.GetHealth()));
    _tree->TrySetVariable("c_Health", Handle<Object>(GetHealth()));
    _tree->SetVariable("c_Animator", Handle<Object>(_animation->Host()));
}

void Enemy::Update()
{
    // Before the first Init there is no character to measure from, and the tree keeps the state it
    // has.
    if (_character) {
        // Squares are compared, which spares a root: a sleeping distance of 16 wakes the tree
        // below 256, and at exactly 16 units it sleeps.
        _tree->SetEnabled(
            LengthSquared(CharacterPosition() - Host().Position()) < _sleepingDistance * _sleepingDistance);
    }
}

void Enemy::ApplyDamage(float damage, float knockbackForce)
{
    _tree->SendEvent("DamageReceived");
    _tree->SetVariable("ReceivedDamage", damage);
    _tree->TrySetVariable("KnockbackForce", knockbackForce);
    // A force of 4 gives 0.2 seconds, and a reduction of 0.5 halves that to 0.1, so a smaller
    // value means a shorter push.
    _tree->TrySetVariable("KnockbackTime", knockbackForce * KnockbackDurationCoefficient * _knockbackReduction);
}

void Enemy::Flash()
{
    Host().Get<ShaderFlash>().Flash(DamageReceivedFlashColor);
}

void Enemy::Dispose()
{
    // The subclass cleans up first, while the event bridge is still in place.
    OnDispose();
    _events.Dispose();
    _animation->EventReceived.Unsubscribe(this);
}

void Enemy::HandleAnimationEvent(EnemyAnimationEventType type)
{
    // The subclass hears first, so state it keeps, such as the bug's burst mark, is up to date
    // when the tree reacts.
    OnAnimationEvent(type);
    // Trees receive the enumerator's own name, so renaming one means changing the trees that wait
    // for it.
    _tree->SendEvent(std::string(EnumName(type)));
}

}
