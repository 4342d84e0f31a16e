#include "game/world/enemies/spawning/EnemySpawnStrategy.h"

#include "framework/OrvoLogger.h"
#include "game/world/areas/LockableArea.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/AlienBug.h"
#include "game/world/enemies/AlienEgg.h"
#include "game/world/enemies/EnemySpawnPoint.h"
#include "game/world/enemies/spawning/EnemiesPool.h"

namespace Dustreach::Gameplay {

EnemySpawnStrategy::EnemySpawnStrategy(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount)
    : _point(point)
    , _pool(pool)
    , _enemiesCount(enemiesCount)
{
    switch (point.SpawnType()) {
    case EnemySpawnType::OnSceneLoaded: SpawnEnemies(); break;
    case EnemySpawnType::OnAreaUnlocked: AwaitArea(); break;
    case EnemySpawnType::OnObjectDestroyed: AwaitDestruction(); break;
    }
}

void EnemySpawnStrategy::AwaitArea()
{
    const Handle<LockableArea>& area = _point->GetLockableArea();
    if (!area) {
        LogMissingLink("LockableArea");
    } else if (area->IsLocked()) {
        area->Unlocked.Subscribe(this, &EnemySpawnStrategy::SpawnEnemies);
    } else {
        SpawnEnemies();
    }
}

void EnemySpawnStrategy::AwaitDestruction()
{
    const Handle<DestructibleObject>& object = _point->GetDestructibleObject();
    if (!object) {
        LogMissingLink("DestructibleObject");
    } else if (object->GetHealth().Current() > 0.0f) {
        object->Destroyed.Subscribe(this, &EnemySpawnStrategy::SpawnEnemies);
    } else {
        SpawnEnemies();
    }
}

void EnemySpawnStrategy::LogMissingLink(std::string_view link) const
{
    OrvoLogger::LogError("{} is not linked to the enemy spawn point with spawn type {}. Spawn point ignored.", link,
        _point->SpawnType());
}

void EnemySpawnStrategy::SpawnEnemies()
{
    // A point starts only once.
    EndSubscriptions();
    StartRoutine(this, SpawnWhenEnabled());
}

Routine EnemySpawnStrategy::SpawnWhenEnabled()
{
    do {
        co_await NextFrame();
    } while (!_isEnabled);

    for (int count = 0; count < _enemiesCount; ++count) {
        if (auto* egg = dynamic_cast<AlienEgg*>(CreateEnemy(_point->GetEnemyType(), _point->Index()))) {
            egg->ReadyToSpawnBug.Subscribe(this, [this, egg] { Hatch(*egg); });
        }
    }
}

Enemy* EnemySpawnStrategy::CreateEnemy(EnemyType type, int spawnPointIndex)
{
    Enemy* enemy = _pool->TryGet(type);
    if (enemy) {
        enemy->Host().SetParent(&_point->Host());
        enemy->Host().SetLocalPosition({});
        EnemySpawned.Raise(*enemy, spawnPointIndex);
    }
    return enemy;
}

void EnemySpawnStrategy::Hatch(AlienEgg& egg)
{
    if (auto* bug = dynamic_cast<AlienBug*>(CreateEnemy(EnemyType::Bug, Enemy::NoSpawnPoint))) {
        egg.AddBug(*bug);
    }
}

}
