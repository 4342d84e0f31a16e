#pragma once

#include "game/world/enemies/Enemy.h"

namespace Dustreach::Gameplay {

/// An enemy that walks on the legs of the `Mimic` beside it.
class MimicEnemy : public Enemy {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] EnemyCategory Category() const final { return EnemyCategory::Mimic; }

    void Prewarm(int enemiesCountOfSuchCategory) final;
    void Init(const EnemyLife& life) override;
    void OnBeforeRelease() override;

protected:
    [[nodiscard]] SceneObject& Head() const { return *_head; }

private:
    Handle<SceneObject> _head;
};

/// Lunges at what is in front of it. Its tree shows its "attackRelatedObjects" while it winds up.
class Scout : public MimicEnemy {
public:
    void Describe(Fields& fields) override;
    void Init(const EnemyLife& life) override;

private:
    std::vector<Handle<SceneObject>> _attackRelatedObjects;
};

class Minion final : public Scout {};

}
