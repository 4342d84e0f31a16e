#pragma once

#include "game/world/enemies/EnemyType.h"

namespace Dustreach::Gameplay {

class AlienEgg;
class EnemiesPool;
class Enemy;
class EnemySpawnPoint;

/// Waits for whatever starts one spawn point, and then brings out its enemies, and later the bugs of its eggs.
class EnemySpawnStrategy final : public Object {
public:
    /// With the index of the spawn point whose kills it counts toward. The listener must initialise the enemy.
    Event<Enemy&, int> EnemySpawned;

    /// Nothing spawns before the next frame. A point that lacks the area or object to wait for is logged and ignored.
    EnemySpawnStrategy(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount);

    /// While disabled, a spawn that is due waits.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

private:
    void AwaitArea();
    void AwaitDestruction();
    void LogMissingLink(std::string_view link) const;
    void SpawnEnemies();
    Routine SpawnWhenEnabled();
    Enemy* CreateEnemy(EnemyType type, int spawnPointIndex);
    void Hatch(AlienEgg& egg);

    Handle<EnemySpawnPoint> _point;
    Handle<EnemiesPool> _pool;
    int _enemiesCount;
    bool _isEnabled = true;
};

}
