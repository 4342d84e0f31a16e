#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/world/enemies/EnemyType.h"

namespace Dustreach::Gameplay {

struct EnemySettings {
    EnemyType enemyType = EnemyType::Scout;
    /// Its tree runs only while the character is nearer than this, so it must exceed every gun's range.
    float sleepingDistance = 16.0f;
    float baseHp = 1.0f;
    /// The damage of one attack.
    float baseDps = 0.0f;
    float attackCooldown = 1.0f;
    float blindAttackInterval = 5.0f;
    /// Multiplies the time for which a hit pushes it back.
    float knockbackReduction = 1.0f;
    float pursuitRange = 8.0f;
    float meleeAttackRange = 2.0f;
    float horizontalMovementSpeed = 0.0f;
    std::string attackAnimationName = "Attack";
    std::string deadAnimationName = "Dead";
    LazyAsset<Sprite> icon;

    void Describe(Fields& fields);
};

}

namespace Dustreach {

struct EnemiesSettings {
    std::vector<Gameplay::EnemySettings> enemies;

    void Describe(Fields& fields) { fields.Add("enemies", enemies); }
    /// The first entry of that type; null, and logged, when there is none.
    [[nodiscard]] const Gameplay::EnemySettings* Get(Gameplay::EnemyType type) const;
};

}
