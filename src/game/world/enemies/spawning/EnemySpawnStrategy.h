#pragma once

#include "game/world/enemies/EnemyType.h"

namespace Dustreach {
class LockableArea;
}

namespace Dustreach::Gameplay {

class AlienEgg;
class DestructibleObject;
class EnemiesPool;
class Enemy;
class EnemySpawnPoint;

/// Waits for whatever starts one spawn point, and then brings out all of its enemies in one frame.
class EnemySpawnStrategy : public Object {
public:
    /// The strategy for the point's spawn type, wrapped for an egg; null, and logged, for a point that lacks the area
    /// or object that it is to wait for. Nothing spawns before the next frame.
    [[nodiscard]] static Ref<EnemySpawnStrategy> Create(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount);

    /// With the index of the spawn point whose kills it counts toward. The listener must initialise the enemy.
    Event<Enemy&, int> EnemySpawned;

    [[nodiscard]] EnemySpawnPoint& SpawnPoint() const { return *_point; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    /// While disabled, a spawn that is due waits.
    virtual void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// Takes one of that type from the pool, puts it on the point and announces it.
    Enemy* CreateEnemy(EnemyType type, int spawnPointIndex);
    void InvokeEnemySpawned(Enemy& enemy, int spawnPointIndex) { EnemySpawned.Raise(enemy, spawnPointIndex); }

protected:
    EnemySpawnStrategy(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount);

    /// Once only: it stops waiting for anything else.
    void SpawnEnemies();

private:
    Routine SpawnWhenEnabled();

    Handle<EnemySpawnPoint> _point;
    Handle<EnemiesPool> _pool;
    int _enemiesCount;
    bool _isEnabled = true;
};

class OnSceneLoadedSpawnStrategy final : public EnemySpawnStrategy {
public:
    OnSceneLoadedSpawnStrategy(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount);
};

/// Spawns once its area is unlocked, or at once when it already is.
class OnAreaUnlockedSpawnStrategy final : public EnemySpawnStrategy {
public:
    OnAreaUnlockedSpawnStrategy(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount, LockableArea& area);
};

/// Spawns once its object is destroyed, or at once when it already is.
class OnObjectDestroyedSpawnStrategy final : public EnemySpawnStrategy {
public:
    OnObjectDestroyedSpawnStrategy(
        EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount, DestructibleObject& destructibleObject);
};

/// Initialises an egg point's eggs through the spawner like any enemy, and then spawns their bugs, which count toward
/// no point.
class EggSpawnStrategyWrapper final : public EnemySpawnStrategy {
public:
    EggSpawnStrategyWrapper(EnemySpawnPoint& point, EnemiesPool& pool, Ref<EnemySpawnStrategy> eggSpawnStrategy);

    void SetEnabled(bool isEnabled) override;

private:
    void ForwardEgg(Enemy& enemy, int spawnPointIndex);
    void Spawn(AlienEgg& egg);

    Ref<EnemySpawnStrategy> _eggSpawnStrategy;
};

}
