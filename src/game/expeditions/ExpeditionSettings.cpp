/*
 * Declares the fields that content sets on an expedition and its goals, with the lower limits on
 * their numbers. Each goal kind overrides Describe with its own fields. What is declared Optional
 * has a usable starting value in the header, such as one enemy or one object, while the chest and
 * item counts start at 0, below their minimum of 1, and are declared with Add.
 */
#include "game/expeditions/ExpeditionSettings.h"

namespace Dustreach {

void EnemyTypeCountPair::Describe(Fields& fields)
{
    fields.Add("enemyType", enemyType);
    fields.Optional("count", count).AtLeast(1);
}

void ExpeditionGoalKillEnemiesSettings::Describe(Fields& fields)
{
    fields.Add("icon", icon);
    fields.Add("enemiesToKill", enemiesToKill);
}

void ExpeditionsGoalFindChestsSettings::Describe(Fields& fields)
{
    fields.Add("count", count).AtLeast(1);
    fields.Add("icon", icon);
}

void ExpeditionGoalCollectItemSettings::Describe(Fields& fields)
{
    fields.Add("itemId", itemId);
    fields.Add("count", count).AtLeast(1);
}

void ExpeditionGoalDestroyObjectSettings::Describe(Fields& fields)
{
    fields.Add("icon", icon);
    fields.Optional("taskObjectId", taskObjectId);
    fields.Optional("amount", amount).AtLeast(1);
}

void ExpeditionSettings::Describe(Fields& fields)
{
    fields.Add("name", name);
    fields.Add("scene", scene);
    fields.Add("requiredEnergy", requiredEnergy).AtLeast(0);
    fields.Add("enemiesCount", enemiesCount).AtLeast(0);
    fields.Add("enemyDifficultyIncrease", enemyDifficultyIncrease);
    fields.Add("chestsCount", chestsCount).AtLeast(0);
    fields.Optional("collectables", collectables);
    fields.Add("goals", goals);
}

}
