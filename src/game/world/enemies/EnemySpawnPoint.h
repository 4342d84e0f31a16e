#pragma once

#include "game/world/enemies/EnemyType.h"

namespace Dustreach {
class LockableArea;
}

namespace Dustreach::Gameplay {

class DestructibleObject;

ENGINE_ENUM(EnemySpawnType, OnSceneLoaded, OnAreaUnlocked, OnObjectDestroyed);

/// Where enemies of one type appear, and what brings them out. Its place in the scene context's list is the key of its
/// saved kills, so that list may only be appended to.
class EnemySpawnPoint final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] EnemyType GetEnemyType() const { return _enemyType; }
    [[nodiscard]] EnemySpawnType SpawnType() const { return _spawnType; }
    [[nodiscard]] int SpawnsCount() const { return _spawnsCount; }
    [[nodiscard]] const Handle<LockableArea>& GetLockableArea() const { return _lockableArea; }
    [[nodiscard]] const Handle<DestructibleObject>& GetDestructibleObject() const { return _destructibleObject; }
    [[nodiscard]] int Index() const { return _index; }

    void Init(int index) { _index = index; }

private:
    EnemyType _enemyType = EnemyType::Scout;
    EnemySpawnType _spawnType = EnemySpawnType::OnSceneLoaded;
    int _spawnsCount = 1;
    Handle<LockableArea> _lockableArea;
    Handle<DestructibleObject> _destructibleObject;
    int _index = 0;
};

}
