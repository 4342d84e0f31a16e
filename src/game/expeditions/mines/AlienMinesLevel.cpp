/*
 * Gathers the spawn points of a level's chunks into flat lists, so that users of the level need
 * not walk the chunks. Chest points are copied as positions, while enemy points stay handles to
 * the scene's own objects.
 */
#include "game/expeditions/mines/AlienMinesLevel.h"

#include "audio/Sounds.h"
#include "game/world/enemies/EnemySpawnPoint.h"

namespace Dustreach {

void AlienMinesChunk::Describe(Fields& fields)
{
    fields.Add("type", _type);
    fields.Add("endPoint", _endPoint);
    fields.Optional("enemiesSpawnPoints", _enemiesSpawnPoints);
    fields.Optional("chestsSpawnPoints", _chestsSpawnPoints);
}

std::vector<Vec3> AlienMinesChunk::ChestSpawnPoints() const
{
    std::vector<Vec3> points;
    for (const Handle<SceneObject>& point : _chestsSpawnPoints) {
        points.push_back(point->Position());
    }
    return points;
}

void AlienMinesLevel::Init(std::vector<Handle<AlienMinesChunk>> chunks)
{
    // The chunks must already stand in their final places: chest positions are read once here and
    // do not follow later moves.
    _chunks = std::move(chunks);
    for (const Handle<AlienMinesChunk>& chunk : _chunks) {
        std::ranges::copy(chunk->ChestSpawnPoints(), std::back_inserter(_chestsSpawnPoints));
    }
    for (const Handle<AlienMinesChunk>& chunk : _chunks) {
        std::ranges::copy(chunk->EnemySpawnPoints(), std::back_inserter(_enemiesSpawnPoints));
    }
    if (Sounds* sounds = Sounds::Current()) {
        sounds->EnterMine();
    }
}

void AlienMinesDrops::Describe(Fields& fields)
{
    CustomDropsBehaviour::Describe(fields);
    fields.Add("type", _type);
}

}
