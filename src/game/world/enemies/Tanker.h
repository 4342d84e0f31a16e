#pragma once

#include "game/world/enemies/MimicEnemy.h"

namespace Dustreach::Gameplay {

class AoeIndicator;

/// Pounds a marked patch of ground between itself and the character.
class Tanker final : public MimicEnemy {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vec3 GetCharacterHitPosition() const override;
    void Init(const EnemyLife& life) override;

private:
    void OnCreate() override;
    void Update() override;

    Handle<AoeIndicator> _aoeIndicator;
    float _hitForwardOffset = 2.0f;
};

}
