#pragma once

#include "game/flow/Scene.h"
#include "game/models/ModelBase.h"
#include "game/world/enemies/EnemyDropsProvider.h"

namespace Dustreach {
class GameplaySceneContext;
class IModelsHolder;
class SettingsModel;
}

namespace Dustreach::Gameplay {

class Enemy;
class EnemySpawnPoint;
class EnemySpawnStrategy;

/// How many enemies of each of a scene's spawn points have been killed. A run remembers none.
class EnemiesSpawnModelData final : public ModelDataBase {
public:
    EnemiesSpawnModelData(Scene scene, size_t spawnPointsCount, bool saveProgress);
    /// What the keys of a location's spawn points begin with.
    [[nodiscard]] static std::string KeyPrefix(Scene scene);

    [[nodiscard]] bool SavesProgress() const { return _saveProgress; }
    [[nodiscard]] int GetKillsCount(int spawnPointIndex) const { return _kills.at(spawnPointIndex); }
    void MarkEnemyKilled(int spawnPointIndex);

private:
    std::vector<int> _kills;
    bool _saveProgress;
};

/// Puts a scene's enemies into the world, pays for their deaths and takes them out again. The killed stay dead, except
/// in a run, which fills a random choice of the scene's spawn points afresh at every visit.
class EnemiesSpawnModel final : public ModelBase {
public:
    explicit EnemiesSpawnModel(IModelsHolder& models);
    ~EnemiesSpawnModel() override;

    Event<Enemy&> EnemySpawned;
    Event<Enemy&> EnemyReleased;

    /// In the order of spawning. One that has died stays for another frame.
    [[nodiscard]] const std::vector<Handle<Enemy>>& SpawnedEnemies() const { return _spawnedEnemies; }
    /// Those of that point that have not been killed, whether or not they have come out.
    [[nodiscard]] int GetSpawnsCountLeft(int spawnPointIndex) const;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    /// While disabled, the enemies and the bodies that they left are hidden, and no more come out.
    void SetEnabled(bool isEnabled);

    [[nodiscard]] ModelDataBase& SaveableData() override
    {
        return _data.SavesProgress() ? _data : ModelDataBase::Empty();
    }
    void Dispose() override;

private:
    void OnDataLoaded() override;
    [[nodiscard]] std::vector<EnemySpawnPoint*> SelectSpawnPoints() const;
    [[nodiscard]] bool TryTakeForPrewarming(const EnemySpawnPoint& point, std::vector<Enemy*>& taken);
    void Prewarm(const std::vector<Enemy*>& enemies);
    void OnEnemySpawned(Enemy& enemy, int spawnPointIndex);
    void OnEnemyDied(Enemy& enemy);
    void DropReward(const Enemy& enemy);
    void ReleaseEnemy(Enemy& enemy);

    IModelsHolder& _models;
    const SettingsModel& _settings;
    Handle<GameplaySceneContext> _context;
    IExpeditionRuns& _expeditions;
    EnemyDropsHandler _dropsHandler;
    EnemiesSpawnModelData _data;
    std::vector<Ref<EnemySpawnStrategy>> _spawnStrategies;
    std::vector<Handle<Enemy>> _spawnedEnemies;
    /// Those that are not given back to the pool when they die, and lie where they fell.
    std::vector<Handle<Enemy>> _bodies;
    bool _isEnabled = true;
};

}
