#pragma once

#include "game/world/enemies/MimicEnemy.h"

namespace Dustreach::Gameplay {

class AoeMasterIndicator;

/// Strides over the character and blasts the ground below itself.
class Master final : public MimicEnemy {
public:
    Event<> MasterAttackAttemptPerformed;

    void Describe(Fields& fields) override;

    [[nodiscard]] VisualEffectType AttackTriggeredSecondaryEffect() const { return _attackTriggeredSecondaryEffect; }
    [[nodiscard]] Vec3 GetSecondaryAttackEffectPosition() const { return _secondaryAttackEffectSpawnPoint->Position(); }
    [[nodiscard]] Vec3 GetCharacterHitPosition() const override;

    void Init(const EnemyLife& life) override;
    void OnBeforeRelease() override;

private:
    void OnCreate() override;
    void Update() override;
    void HandleAttackAttempt();
    void Collapse();

    VisualEffectType _attackTriggeredSecondaryEffect = VisualEffectType::None;
    Handle<SceneObject> _secondaryAttackEffectSpawnPoint;
    Handle<AoeMasterIndicator> _aoeIndicator;
    float _descendDuration = 0.5f;
    /// The share of its height that the head keeps when it dies.
    float _descendSize = 0.5f;
};

}
