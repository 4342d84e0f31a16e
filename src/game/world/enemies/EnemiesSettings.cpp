/*
 * Describes the tuning values of one enemy type to the field system and looks an entry up by its
 * type.
 */
#include "game/world/enemies/EnemiesSettings.h"

#include "framework/OrvoLogger.h"

namespace Dustreach {

using namespace Gameplay;

void EnemySettings::Describe(Fields& fields)
{
    fields.Add("enemyType", enemyType);
    fields.Add("icon", icon);
    fields.Add("baseHp", baseHp);
    fields.Optional("baseDps", baseDps);
    fields.Optional("sleepingDistance", sleepingDistance);
    fields.Optional("attackCooldown", attackCooldown);
    fields.Optional("blindAttackInterval", blindAttackInterval);
    fields.Optional("knockbackReduction", knockbackReduction);
    fields.Optional("pursuitRange", pursuitRange);
    fields.Optional("meleeAttackRange", meleeAttackRange);
    fields.Optional("horizontalMovementSpeed", horizontalMovementSpeed);
    fields.Optional("attackAnimationName", attackAnimationName);
    fields.Optional("deadAnimationName", deadAnimationName);
}

// Searches from the front, so of two entries with the same type the later is never returned. The
// pointer leads into the vector itself and holds only while the list is not changed, and callers
// must be ready for null.
const EnemySettings* EnemiesSettings::Get(EnemyType type) const
{
    const auto found = std::ranges::find(enemies, type, &EnemySettings::enemyType);
    if (found == enemies.end()) {
        OrvoLogger::LogError("Settings for enemy type {} are not found.", type);
        return nullptr;
    }
    return &*found;
}

}
