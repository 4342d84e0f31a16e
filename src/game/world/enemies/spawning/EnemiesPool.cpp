/*
 * Lends out enemies by type and takes them back, from one set of copies for each type. The sets
 * are built from the templates on the first lookup, whether that comes from TryGet or Release.
 */
#include "game/world/enemies/spawning/EnemiesPool.h"

#include "framework/OrvoLogger.h"
#include "game/world/enemies/Enemy.h"

namespace Dustreach::Gameplay {

void EnemiesPool::Describe(Fields& fields)
{
    fields.Add("templates", _templates);
}

Enemy* EnemiesPool::TryGet(EnemyType type)
{
    Orvo::PooledCopies* copies = FindCopies(type);
    if (!copies) {
        OrvoLogger::LogError("The pool {} has no template for enemy type {}.", Host().Name(), type);
        return nullptr;
    }
    return copies->TryTakeActive<Enemy>();
}

void EnemiesPool::Release(Enemy& enemy)
{
    Orvo::PooledCopies* copies = FindCopies(enemy.Type());
    if (!copies || !copies->TryPutBackUpright(enemy.Host())) {
        Orvo::PooledCopies::LogForeignRelease(enemy.Host(), Host());
    }
}

Orvo::PooledCopies* EnemiesPool::FindCopies(EnemyType type)
{
    if (_copiesByType.empty()) {
        for (const Asset<Template>& prototype : _templates) {
            // The key is read from the template itself; of two templates with one type the first
            // wins.
            _copiesByType.try_emplace(prototype->Prototype().Get<Enemy>().Type(), prototype, Host());
        }
    }
    const auto found = _copiesByType.find(type);
    return found != _copiesByType.end() ? &found->second : nullptr;
}

}
