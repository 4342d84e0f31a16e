/*
 * Marks the patch of ground that the tanker is about to pound. The indicator runs from the wind-up
 * to the blow, and follows the hit position in each Update between them.
 */
#include "game/world/enemies/Tanker.h"

#include "game/world/enemies/AoeIndicator.h"

namespace Dustreach::Gameplay {

void Tanker::Describe(Fields& fields)
{
    MimicEnemy::Describe(fields);
    fields.Add("aoeIndicator", _aoeIndicator);
    fields.Optional("hitForwardOffset", _hitForwardOffset);
}

Vec3 Tanker::GetCharacterHitPosition() const
{
    const Vec3 own = Flat(Host().Position());
    // With the character 10 away and an offset of 2, the spot is 2 ahead. The offset is fixed, so
    // for a character 1 away it lies beyond them.
    return own + Normalized(Flat(CharacterPosition()) - own) * _hitForwardOffset;
}

void Tanker::Init(const EnemyLife& life)
{
    MimicEnemy::Init(life);
    _aoeIndicator->Stop();
}

void Tanker::OnCreate()
{
    MimicEnemy::OnCreate();
    Events().AttackTriggered.Subscribe(this, [this] { _aoeIndicator->Animate(); });
    Events().AttackAttemptPerformed.Subscribe(this, [this] { _aoeIndicator->Stop(); });
}

void Tanker::Update()
{
    MimicEnemy::Update();
    if (_aoeIndicator->IsActive()) {
        _aoeIndicator->SetPosition(GetCharacterHitPosition());
    }
}

}
