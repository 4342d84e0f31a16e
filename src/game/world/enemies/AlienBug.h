#pragma once

#include "game/world/enemies/Enemy.h"

namespace Dustreach::Gameplay {

/// Jumps out of an egg, runs at the character and bursts.
class AlienBug final : public Enemy {
public:
    /// It has landed, at this local position.
    Event<Vec3> Spawned;

    void Describe(Fields& fields) override;

    [[nodiscard]] EnemyCategory Category() const override { return EnemyCategory::Simple; }
    [[nodiscard]] VisualEffectType DeathEffect() const override;

    void Init(const EnemyLife& life) override;
    void PlaySpawnAnimation(Vec3 localPosition);

private:
    void OnAnimationEvent(EnemyAnimationEventType type) override;

    VisualEffectType _explodeEffect = VisualEffectType::None;
    float _blastRadius = 2.0f;
    bool _hasExploded = false;
};

}
