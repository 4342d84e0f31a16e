#pragma once

#include "game/world/enemies/Enemy.h"

namespace Engine {
class ParticleSystem;
}

namespace Dustreach::Gameplay {

class AlienBug;

/// Stays where it is and hatches bugs, which outlive it.
class AlienEgg final : public Enemy {
public:
    /// Whoever listens answers with `AddBug`.
    Event<> ReadyToSpawnBug;

    void Describe(Fields& fields) override;

    [[nodiscard]] EnemyCategory Category() const override { return EnemyCategory::Egg; }

    /// After `Init`: how many of its bugs may live at once, and the seconds between two.
    void LimitBrood(int bugsLimit, float bugSpawnDelay);
    /// Throws the bug out beside the egg, and tells the tree when it dies.
    void AddBug(AlienBug& bug);

private:
    [[nodiscard]] static Vec2 GetRandomPointInAnnulus(float minRadius, float maxRadius);

    void OnAnimationEvent(EnemyAnimationEventType type) override;
    void OnDispose() override;
    void HandleBugDied(Enemy& bug);

    Handle<ParticleSystem> _spawnVfx;
    std::vector<Handle<Enemy>> _bugs;
};

}
