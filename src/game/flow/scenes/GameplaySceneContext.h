#pragma once

#include "game/flow/scenes/SceneContext.h"

namespace Orvo {
class NamedObjectsPool;
class SimplePool;
class TypesPool;
}

namespace Dustreach::Gameplay {
class Character;
class EnemiesPool;
class EnemySpawnPoint;
class GameplayCameras;
class SpawnPointsSettings;
}

namespace Dustreach {

class ScenesModel;

/// What every playable scene offers. The types are only declared here: include the ones that you use. Its fields name
/// them all, so game/boot/ reads them.
class GameplaySceneContext : public SceneContext {
public:
    void Describe(Fields& fields) override;

    /// That of the active scene. Throws when that is not a playable one.
    [[nodiscard]] static GameplaySceneContext& Of(const ScenesModel& scenes);

    [[nodiscard]] const Handle<Gameplay::GameplayCameras>& Cameras() const { return _cameras; }
    [[nodiscard]] const Handle<Gameplay::Character>& GetCharacter() const { return _character; }
    [[nodiscard]] const Handle<Gameplay::SpawnPointsSettings>& SpawnPoints() const { return _spawnPoints; }
    [[nodiscard]] const Handle<SimplePool>& DroppableMaterialsPool() const { return _droppableMaterialsPool; }
    [[nodiscard]] const Handle<TypesPool>& WorldSpaceUIPool() const { return _worldSpaceUIPool; }
    [[nodiscard]] const Handle<NamedObjectsPool>& VisualEffectsPool() const { return _visualEffectsPool; }
    [[nodiscard]] const Handle<Gameplay::EnemiesPool>& GetEnemiesPool() const { return _enemiesPool; }
    [[nodiscard]] const std::vector<Handle<Gameplay::EnemySpawnPoint>>& EnemiesSpawnPoints() const
    {
        return _enemiesSpawnPoints;
    }
    /// For a scene whose ground is assembled when it is entered, before its enemies are placed.
    void AppendEnemiesSpawnPoints(const std::vector<Handle<Gameplay::EnemySpawnPoint>>& points)
    {
        _enemiesSpawnPoints.insert(_enemiesSpawnPoints.end(), points.begin(), points.end());
    }

private:
    Handle<Gameplay::GameplayCameras> _cameras;
    Handle<Gameplay::Character> _character;
    Handle<Gameplay::SpawnPointsSettings> _spawnPoints;
    Handle<SimplePool> _droppableMaterialsPool;
    Handle<TypesPool> _worldSpaceUIPool;
    Handle<NamedObjectsPool> _visualEffectsPool;
    Handle<Gameplay::EnemiesPool> _enemiesPool;
    std::vector<Handle<Gameplay::EnemySpawnPoint>> _enemiesSpawnPoints;
};

}
