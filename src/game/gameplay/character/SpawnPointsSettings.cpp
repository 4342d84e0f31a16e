/*
 * Finds the spawn point that fits the progress.
 */
#include "game/gameplay/character/SpawnPointsSettings.h"

namespace Dustreach::Gameplay {

CharacterSpawnPoint* SpawnPointsSettings::PointAfter(int tasksDone) const
{
    const TaskSpawnPointPair* latest = nullptr;
    for (const TaskSpawnPointPair& pair : _spawnPoints) {
        // Tasks count from 0: with 3 done and points for 0, 2 and 4, the point of 2 wins.
        if (pair.task < tasksDone && pair.spawnPoint && (!latest || pair.task > latest->task)) {
            latest = &pair;
        }
    }
    return latest ? latest->spawnPoint.Get() : InitialSpawnPoint();
}

}
