/*
 * Connects enemies that walk on legs to their appearance and their tree. Each Init runs the base's
 * first, then hands the tree the objects it works with, under fixed variable names that the trees
 * must match.
 */
#include "game/world/enemies/MimicEnemy.h"

#include "engine/behaviour/BehaviourTree.h"
#include "game/world/enemies/legs/MimicAppearance.h"

namespace Dustreach::Gameplay {

void MimicEnemy::Describe(Fields& fields)
{
    Enemy::Describe(fields);
    fields.Add("head", _head);
}

void MimicEnemy::Prewarm(int enemiesCountOfSuchCategory)
{
    Host().Get<MimicAppearance>().Prewarm(enemiesCountOfSuchCategory);
}

void MimicEnemy::Init(const EnemyLife& life)
{
    Enemy::Init(life);
    Tree().SetVariable("c_Head", Handle<Object>(Head()));
}

void MimicEnemy::OnBeforeRelease()
{
    Host().Get<MimicAppearance>().OnBeforeRelease();
}

void Scout::Describe(Fields& fields)
{
    MimicEnemy::Describe(fields);
    fields.Optional("attackRelatedObjects", _attackRelatedObjects);
}

void Scout::Init(const EnemyLife& life)
{
    MimicEnemy::Init(life);
    for (const Handle<SceneObject>& object : _attackRelatedObjects) {
        // Hidden at the start of each life, in case the last one ended during a wind-up.
        object->SetActive(false);
    }
    Tree().SetVariable("c_AttackRelatedObjects", _attackRelatedObjects);
}

}
