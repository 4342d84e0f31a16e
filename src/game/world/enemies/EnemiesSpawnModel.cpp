/*
 * Fills a scene from its spawn points and follows each enemy to its release. Loading works out how
 * many each point still owes, prewarms that many and sets up a strategy per point; a strategy's
 * spawn then leads to Init, and a death to a reward at once and a release one frame later. Kill
 * counts tie visits together: they lower what a point owes, and are neither kept nor raised during
 * a run.
 */
#include "game/world/enemies/EnemiesSpawnModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/gameplay/character/Character.h"
#include "game/items/ResourceMovementSource.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/saving/LocationFields.h"
#include "game/world/drops/ItemsDropModel.h"
#include "game/world/enemies/AlienEgg.h"
#include "game/world/enemies/EnemyPowerCalculator.h"
#include "game/world/enemies/EnemySpawnPoint.h"
#include "game/world/enemies/legs/MimicAppearance.h"
#include "game/world/enemies/spawning/EnemiesPool.h"
#include "game/world/enemies/spawning/EnemySpawnStrategy.h"

namespace Dustreach::Gameplay {

namespace {

constexpr int Max3dDropCount = 8;

}

EnemiesSpawnModelData::EnemiesSpawnModelData(Scene scene, size_t spawnPointsCount, bool saveProgress)
    : ModelDataBase(DataGroup::EnemiesSpawnModel)
    , _kills(spawnPointsCount)
    , _saveProgress(saveProgress)
{
    for (size_t index = 0; index < spawnPointsCount && saveProgress; ++index) {
        // The key ends in the point's place in the scene's list, so reordering the points would
        // hand saved kills to other points.
        Keep(fmt::format("{}{}", KeyPrefix(scene), index), _kills[index]);
    }
}

std::string EnemiesSpawnModelData::KeyPrefix(Scene scene)
{
    return LocationFields::Prefix(LocationFields::EnemyKills, scene);
}

void EnemiesSpawnModelData::MarkEnemyKilled(int spawnPointIndex)
{
    // Bugs from an egg carry NoSpawnPoint, which is -1; as an index it would make at() throw.
    if (_saveProgress && spawnPointIndex != Enemy::NoSpawnPoint) {
        ++_kills.at(spawnPointIndex);
    }
}

// The data is built from the context and the expeditions, so both must stay declared before it in
// the class: members are initialised in that order.
EnemiesSpawnModel::EnemiesSpawnModel(IModelsHolder& models)
    : _models(models)
    , _settings(models.Get<SettingsModel>())
    , _context(GameplaySceneContext::Of(models.Get<ScenesModel>()))
    , _expeditions(models.Get<IExpeditionRuns>())
    , _dropsHandler(_expeditions, _settings, models.Get<IStatisticsStorage>())
    , _data(models.Get<ScenesModel>().CurrentScene(), _context->EnemiesSpawnPoints().size(),
          !_expeditions.IsExpeditionActive())
{
}

EnemiesSpawnModel::~EnemiesSpawnModel() = default;

int EnemiesSpawnModel::GetSpawnsCountLeft(int spawnPointIndex) const
{
    // A point of 5 spawns with 2 kills has 3 left. The result falls to zero or below when the
    // kills reach or pass the point's count, so callers test for more than zero.
    return _context->EnemiesSpawnPoints().at(spawnPointIndex)->SpawnsCount() - _data.GetKillsCount(spawnPointIndex);
}

void EnemiesSpawnModel::SetEnabled(bool isEnabled)
{
    for (const Handle<Enemy>& enemy : _spawnedEnemies) {
        enemy->Host().SetActive(isEnabled);
    }
    // Bodies may have been destroyed since they were left, and the loop below dereferences each
    // handle.
    std::erase(_bodies, nullptr);
    for (const Handle<Enemy>& body : _bodies) {
        body->Host().SetActive(isEnabled);
    }
    for (const Ref<EnemySpawnStrategy>& strategy : _spawnStrategies) {
        strategy->SetEnabled(isEnabled);
    }
    _isEnabled = isEnabled;
}

void EnemiesSpawnModel::Dispose()
{
    // The strategies go first, so that they bring out nothing new while the list is emptied.
    _spawnStrategies.clear();
    std::erase_if(_spawnedEnemies, [](const auto& enemy) { return !enemy; });
    while (!_spawnedEnemies.empty()) {
        // ReleaseEnemy takes the enemy out of the list, which is what ends this loop.
        ReleaseEnemy(*_spawnedEnemies.front());
    }
    MimicAppearance::ReleaseStaticResources();
}

void EnemiesSpawnModel::OnDataLoaded()
{
    int index = 0;
    for (const Handle<EnemySpawnPoint>& point : _context->EnemiesSpawnPoints()) {
        // Indices are given out before anything else, because the kill counts and the selection
        // below look points up by them.
        point->Init(index++);
    }
    std::vector<Enemy*> toCome;
    for (EnemySpawnPoint* point : SelectSpawnPoints()) {
        const int left = GetSpawnsCountLeft(point->Index());
        if (left > 0 && TryTakeForPrewarming(*point, toCome)) {
            if (Ref<EnemySpawnStrategy> strategy =
                    EnemySpawnStrategy::Create(*point, *_context->GetEnemiesPool(), left)) {
                strategy->SetEnabled(_isEnabled);
                strategy->EnemySpawned.Subscribe(this, &EnemiesSpawnModel::OnEnemySpawned);
                _spawnStrategies.push_back(std::move(strategy));
            }
        }
    }
    // Runs after the loop, so that all the enemies to come are out of the pool together and none
    // is handed out twice.
    Prewarm(toCome);
}

std::vector<EnemySpawnPoint*> EnemiesSpawnModel::SelectSpawnPoints() const
{
    // No value means that the run makes no choice, and every point of the scene is used.
    if (auto chosen = _expeditions.SelectSpawnPoints(_context->EnemiesSpawnPoints())) {
        return std::move(*chosen);
    }
    std::vector<EnemySpawnPoint*> all;
    for (const Handle<EnemySpawnPoint>& point : _context->EnemiesSpawnPoints()) {
        all.push_back(point.Get());
    }
    return all;
}

bool EnemiesSpawnModel::TryTakeForPrewarming(const EnemySpawnPoint& point, std::vector<Enemy*>& taken)
{
    const EnemiesSettings& settings = _settings.Local().Enemies();
    const EnemyType type = point.GetEnemyType();
    // An egg also needs the settings of the bugs it hatches, since OnEnemySpawned dereferences the
    // entry without a check.
    if (!settings.Get(type) || (type == EnemyType::Egg && !settings.Get(EnemyType::Bug))) {
        return false;
    }
    for (int left = GetSpawnsCountLeft(point.Index()); left > 0; --left) {
        Enemy* enemy = _context->GetEnemiesPool()->TryGet(type);
        if (!enemy) {
            // Those already taken stay in the list, so Prewarm still gives them back to the pool.
            return false;
        }
        taken.push_back(enemy);
    }
    return true;
}

void EnemiesSpawnModel::Prewarm(const std::vector<Enemy*>& enemies)
{
    for (Enemy* enemy : enemies) {
        // Each enemy is told how many in the whole list share its category: two simple ones and an
        // egg get 2, 2 and 1.
        enemy->Prewarm(static_cast<int>(std::ranges::count(enemies, enemy->Category(), &Enemy::Category)));
        _context->GetEnemiesPool()->Release(*enemy);
    }
}

void EnemiesSpawnModel::OnEnemySpawned(Enemy& enemy, int spawnPointIndex)
{
    const EnemySettings& settings = *_settings.Local().Enemies().Get(enemy.Type());
    const CombatRemoteSettings& remote = _settings.Remote().Combat();
    const float difficultyIncrease = _expeditions.CalculateDifficultyIncrease();
    enemy.Init({.character = *_context->GetCharacter(),
        .settings = settings,
        .spawnPointIndex = spawnPointIndex,
        .health = EnemyPowerCalculator::CalculateHp(settings, difficultyIncrease, remote),
        .dps = EnemyPowerCalculator::CalculateDps(settings, difficultyIncrease, remote)});
    if (auto* egg = dynamic_cast<AlienEgg*>(&enemy)) {
        // Has to follow Init, which restarts the tree that these limits are written to.
        egg->LimitBrood(remote.AlienEggMaxBugs(), remote.AlienEggSpawnDelay());
    }
    // Listed before the event is raised, so listeners already find it in SpawnedEnemies.
    _spawnedEnemies.emplace_back(enemy);
    enemy.Events().Died.Subscribe(this, &EnemiesSpawnModel::OnEnemyDied);
    EnemySpawned.Raise(enemy);
}

void EnemiesSpawnModel::OnEnemyDied(Enemy& enemy)
{
    // One reward, one kill and one release for a life, however often its tree says that it has died.
    enemy.Events().Died.Unsubscribe(this);
    DropReward(enemy);
    // This runs while the enemy is still raising Died, so its events are not torn down until the
    // next frame. The handle is checked because the object may be gone by then.
    CallNextFrame(this, [this, dead = Handle<Enemy>(enemy)] {
        if (dead) {
            ReleaseEnemy(*dead);
        }
    });
}

void EnemiesSpawnModel::DropReward(const Enemy& enemy)
{
    if (const std::optional<ItemDropConfig> drop = _dropsHandler.GetDrops(enemy)) {
        // Only the number of pickups is capped: a drop of 20 shows 8 of them and still credits 20.
        _models.Get<ItemsDropModel>().Drop3dItem(*drop, Flat(enemy.Host().Position()),
            ResourceMovementSource::EnemyDrop, std::min(drop->amount, Max3dDropCount));
    }
}

void EnemiesSpawnModel::ReleaseEnemy(Enemy& enemy)
{
    // Makes a second release of the same life harmless: nothing is erased, so no second kill is
    // counted and the pool does not get it twice.
    if (std::erase(_spawnedEnemies, &enemy) == 0) {
        return;
    }
    enemy.Dispose();
    enemy.Events().Died.Unsubscribe(this);
    enemy.OnBeforeRelease();
    if (enemy.IsDestroyable()) {
        _context->GetEnemiesPool()->Release(enemy);
    } else {
        // Remembered so that SetEnabled can hide and show the body with the rest.
        _bodies.emplace_back(enemy);
    }
    // One that is only released because the player leaves is there again on the next visit.
    if (!enemy.IsLiving()) {
        // Health and index are read after the release, so giving an enemy back must leave both
        // untouched until its next Init.
        _data.MarkEnemyKilled(enemy.SpawnPointIndex());
    }
    EnemyReleased.Raise(enemy);
}

}
