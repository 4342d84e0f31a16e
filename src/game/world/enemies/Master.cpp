/*
 * Runs the master's area attack and its death. The tree's events drive it: the wind-up starts the
 * indicator, Update keeps that under the body while it is active, and the blow stops it and is
 * announced to listeners. Death cancels the indicator and sinks the head.
 */
#include "game/world/enemies/Master.h"

#include "engine/animation/Tweens.h"
#include "game/world/enemies/AoeIndicator.h"
#include "game/world/enemies/legs/Mimic.h"
#include "game/world/enemies/legs/MimicAppearance.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float HitHeight = 0.05f;

}

void Master::Describe(Fields& fields)
{
    MimicEnemy::Describe(fields);
    fields.Add("aoeIndicator", _aoeIndicator);
    fields.Add("secondaryAttackEffectSpawnPoint", _secondaryAttackEffectSpawnPoint);
    fields.Optional("attackTriggeredSecondaryEffect", _attackTriggeredSecondaryEffect);
    fields.Optional("descendDuration", _descendDuration);
    fields.Optional("descendSize", _descendSize);
}

Vec3 Master::GetCharacterHitPosition() const
{
    const Vec3 own = Host().Position();
    // Where no foothold is found below, the spot falls back to height zero. The small lift keeps
    // it just above the surface.
    return Mimic::FindFoothold(own).value_or(Flat(own)) + Axis::Up * HitHeight;
}

void Master::Init(const EnemyLife& life)
{
    MimicEnemy::Init(life);
    _aoeIndicator->Stop();
    // Each life collapses once.
    Events().Died.Unsubscribe(this);
    Events().Died.Subscribe(this, &Master::Collapse);
}

void Master::OnBeforeRelease()
{
    MimicEnemy::OnBeforeRelease();
    // Its husk stays in the scene, and must not grow new legs.
    Host().Get<MimicAppearance>().SetEnabled(false);
    Host().Get<Mimic>().Enable(false);
    SetEnabled(false);
}

void Master::OnCreate()
{
    MimicEnemy::OnCreate();
    // Subscribed once at creation rather than in Init, so that further lives do not double the
    // handlers.
    Events().AttackTriggered.Subscribe(this, [this] { _aoeIndicator->AnimateDelayed(); });
    Events().AttackAttemptPerformed.Subscribe(this, &Master::HandleAttackAttempt);
}

void Master::Update()
{
    MimicEnemy::Update();
    if (_aoeIndicator->IsActive()) {
        _aoeIndicator->SetPosition(GetCharacterHitPosition());
    }
}

void Master::HandleAttackAttempt()
{
    _aoeIndicator->StopDelayed();
    MasterAttackAttemptPerformed.Raise();
}

void Master::Collapse()
{
    Events().Died.Unsubscribe(this);
    _aoeIndicator->Cancel();
    // Scales the head's world height, not its height above the ground: from 3, a share of 0.5
    // brings it down to 1.5.
    Tweens::To(this, Tweens::PositionOf(Head()).Y(), Head().Position().y * _descendSize, _descendDuration)
        .Eased(Ease::InOutCubic);
}

}
