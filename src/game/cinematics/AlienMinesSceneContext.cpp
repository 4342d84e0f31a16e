/*
 * Adds the mines' own fields to those of the gameplay context; the two cinematics may be left out
 * of a scene.
 */
#include "game/cinematics/AlienMinesSceneContext.h"

#include "game/expeditions/mines/AlienMinesLevel.h"

namespace Dustreach {

void AlienMinesSceneContext::Describe(Fields& fields)
{
    GameplaySceneContext::Describe(fields);
    fields.Add("alienMinesLevel", _alienMinesLevel);
    fields.Add("backgroundColor", _backgroundColor);
    fields.Optional("introCinematic", _introCinematic);
    fields.Optional("bossIntroCinematic", _bossIntroCinematic);
}

const std::vector<Vec3>& AlienMinesSceneContext::ChestsSpawnPoints() const
{
    // Needs the level to be set, since the points are the level's own.
    return _alienMinesLevel->ChestsSpawnPoints();
}

}
