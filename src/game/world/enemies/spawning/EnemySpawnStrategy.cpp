/*
 * Decides when a spawn point releases its enemies and places them there. Create picks a strategy
 * by the point's spawn type, which spawns at once or waits for an area to be unlocked or an object
 * to be destroyed. A routine then takes the enemies from the pool and announces each through
 * EnemySpawned. For egg points a wrapper passes the eggs on and adds a bug when an egg is ready.
 */
#include "game/world/enemies/spawning/EnemySpawnStrategy.h"

#include "framework/OrvoLogger.h"
#include "game/world/areas/LockableArea.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/AlienBug.h"
#include "game/world/enemies/AlienEgg.h"
#include "game/world/enemies/EnemySpawnPoint.h"
#include "game/world/enemies/spawning/EnemiesPool.h"

namespace Dustreach::Gameplay {

namespace {

Ref<EnemySpawnStrategy> CreateForSpawnType(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount)
{
    const auto logMissing = [&point](std::string_view link) {
        OrvoLogger::LogError("{} is not linked to the enemy spawn point with spawn type {}. Spawn point ignored.", link,
            point.SpawnType());
    };
    switch (point.SpawnType()) {
    case EnemySpawnType::OnSceneLoaded: return Make<OnSceneLoadedSpawnStrategy>(point, pool, enemiesCount);
    case EnemySpawnType::OnAreaUnlocked:
        if (const Handle<LockableArea>& area = point.GetLockableArea()) {
            return Make<OnAreaUnlockedSpawnStrategy>(point, pool, enemiesCount, *area);
        }
        // Without the link there is no event to wait for, so the result is empty, and callers of
        // Create must expect that.
        logMissing("LockableArea");
        return {};
    case EnemySpawnType::OnObjectDestroyed:
        if (const Handle<DestructibleObject>& object = point.GetDestructibleObject()) {
            return Make<OnObjectDestroyedSpawnStrategy>(point, pool, enemiesCount, *object);
        }
        logMissing("DestructibleObject");
        return {};
    }
    OrvoLogger::LogError("Enemy spawn strategy is not implemented for type {}", point.SpawnType());
    return {};
}

}

Ref<EnemySpawnStrategy> EnemySpawnStrategy::Create(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount)
{
    Ref<EnemySpawnStrategy> strategy = CreateForSpawnType(point, pool, enemiesCount);
    // A point whose strategy could not be made stays without one, egg or not, since the wrapper
    // needs an inner strategy.
    if (strategy && point.GetEnemyType() == EnemyType::Egg) {
        return Make<EggSpawnStrategyWrapper>(point, pool, std::move(strategy));
    }
    return strategy;
}

EnemySpawnStrategy::EnemySpawnStrategy(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount)
    : _point(point)
    , _pool(pool)
    , _enemiesCount(enemiesCount)
{
}

void EnemySpawnStrategy::SpawnEnemies()
{
    EndSubscriptions();
    StartRoutine(this, SpawnWhenEnabled());
}

Routine EnemySpawnStrategy::SpawnWhenEnabled()
{
    // It waits at least one frame even when enabled, because the constructors may start this
    // routine before anyone has subscribed to EnemySpawned; the egg wrapper, for one, subscribes
    // only afterwards.
    do {
        co_await NextFrame();
    } while (!_isEnabled);

    // Enabling is checked only before the batch, whose enemies then all come in one frame; one
    // that the pool cannot supply is skipped.
    for (int count = 0; count < _enemiesCount; ++count) {
        CreateEnemy(_point->GetEnemyType(), _point->Index());
    }
}

Enemy* EnemySpawnStrategy::CreateEnemy(EnemyType type, int spawnPointIndex)
{
    Enemy* enemy = _pool->TryGet(type);
    if (enemy) {
        enemy->Host().SetParent(&_point->Host());
        enemy->Host().SetLocalPosition({});
        // Announced only once it stands at the point, so that listeners find it in place.
        InvokeEnemySpawned(*enemy, spawnPointIndex);
    }
    return enemy;
}

OnSceneLoadedSpawnStrategy::OnSceneLoadedSpawnStrategy(EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount)
    : EnemySpawnStrategy(point, pool, enemiesCount)
{
    SpawnEnemies();
}

OnAreaUnlockedSpawnStrategy::OnAreaUnlockedSpawnStrategy(
    EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount, LockableArea& area)
    : EnemySpawnStrategy(point, pool, enemiesCount)
{
    // An area that is already open is not waited for, or its enemies might never come.
    if (area.IsLocked()) {
        area.Unlocked.Subscribe(this, &OnAreaUnlockedSpawnStrategy::SpawnEnemies);
    } else {
        SpawnEnemies();
    }
}

OnObjectDestroyedSpawnStrategy::OnObjectDestroyedSpawnStrategy(
    EnemySpawnPoint& point, EnemiesPool& pool, int enemiesCount, DestructibleObject& destructibleObject)
    : EnemySpawnStrategy(point, pool, enemiesCount)
{
    // With no health left it was destroyed before this strategy could listen, so its enemies come
    // without waiting for the event.
    if (destructibleObject.GetHealth().Current() > 0.0f) {
        destructibleObject.Destroyed.Subscribe(this, &OnObjectDestroyedSpawnStrategy::SpawnEnemies);
    } else {
        SpawnEnemies();
    }
}

EggSpawnStrategyWrapper::EggSpawnStrategyWrapper(
    EnemySpawnPoint& point, EnemiesPool& pool, Ref<EnemySpawnStrategy> eggSpawnStrategy)
    : EnemySpawnStrategy(point, pool, 1)
    , _eggSpawnStrategy(std::move(eggSpawnStrategy))
{
    _eggSpawnStrategy->EnemySpawned.Subscribe(this, &EggSpawnStrategyWrapper::ForwardEgg);
}

void EggSpawnStrategyWrapper::SetEnabled(bool isEnabled)
{
    EnemySpawnStrategy::SetEnabled(isEnabled);
    // Its eggs must wait for the end of a cinematic too.
    _eggSpawnStrategy->SetEnabled(isEnabled);
}

// Every egg of the point, not only the first, so that none stands in the scene uninitialised.
void EggSpawnStrategyWrapper::ForwardEgg(Enemy& enemy, int spawnPointIndex)
{
    if (auto* egg = dynamic_cast<AlienEgg*>(&enemy)) {
        InvokeEnemySpawned(*egg, spawnPointIndex);
        egg->ReadyToSpawnBug.Subscribe(this, [this, egg] { Spawn(*egg); });
    }
}

void EggSpawnStrategyWrapper::Spawn(AlienEgg& egg)
{
    // The cast yields null when the pool gives nothing as well as for another kind of enemy, and
    // then the egg gets no bug.
    if (auto* bug = dynamic_cast<AlienBug*>(CreateEnemy(EnemyType::Bug, Enemy::NoSpawnPoint))) {
        egg.AddBug(*bug);
    }
}

}
