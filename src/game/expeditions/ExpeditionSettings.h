#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/flow/Scene.h"
#include "game/flow/scenes/TaskObjectId.h"
#include "game/items/ItemId.h"
#include "game/world/enemies/EnemyType.h"

namespace Dustreach {

ENGINE_ENUM(ExpeditionGoalType, KillEnemies, FindChests, CollectItem, DestroyObject);

/// One goal of a run, as its designer wrote it. Each kind of goal has a subtype, which content names by "type".
struct ExpeditionGoalSettings : Object {
    virtual void Describe(Fields&) {}
    [[nodiscard]] virtual ExpeditionGoalType Type() const = 0;
};

struct EnemyTypeCountPair {
    Gameplay::EnemyType enemyType = Gameplay::EnemyType::Scout;
    int count = 1;

    void Describe(Fields& fields);
};

struct ExpeditionGoalKillEnemiesSettings final : ExpeditionGoalSettings {
    LazyAsset<Sprite> icon;
    std::vector<EnemyTypeCountPair> enemiesToKill;

    void Describe(Fields& fields) override;
    [[nodiscard]] ExpeditionGoalType Type() const override { return ExpeditionGoalType::KillEnemies; }
};

struct ExpeditionsGoalFindChestsSettings final : ExpeditionGoalSettings {
    int count = 0;
    LazyAsset<Sprite> icon;

    void Describe(Fields& fields) override;
    [[nodiscard]] ExpeditionGoalType Type() const override { return ExpeditionGoalType::FindChests; }
};

/// Shown with the item's own icon.
struct ExpeditionGoalCollectItemSettings final : ExpeditionGoalSettings {
    ItemId itemId = ItemId::Undefined;
    int count = 0;

    void Describe(Fields& fields) override;
    [[nodiscard]] ExpeditionGoalType Type() const override { return ExpeditionGoalType::CollectItem; }
};

struct ExpeditionGoalDestroyObjectSettings final : ExpeditionGoalSettings {
    LazyAsset<Sprite> icon;
    Gameplay::TaskObjectId taskObjectId = Gameplay::TaskObjectId::AlienMinesCoreCrystal;
    int amount = 1;

    void Describe(Fields& fields) override;
    [[nodiscard]] ExpeditionGoalType Type() const override { return ExpeditionGoalType::DestroyObject; }
};

/// One run: where it is played, what it costs, what it holds and what must be done.
struct ExpeditionSettings : Object {
    /// What content and the log call it; the player never sees this.
    std::string name;
    Scene scene = Scene::None;
    int requiredEnergy = 0;
    int enemiesCount = 0;
    /// In percent.
    float enemyDifficultyIncrease = 0.0f;
    int chestsCount = 0;
    /// Collectable objects placed at random points of the run's scene.
    std::vector<LazyAsset<Template>> collectables;
    std::vector<Ref<ExpeditionGoalSettings>> goals;

    virtual void Describe(Fields& fields);
};

}
