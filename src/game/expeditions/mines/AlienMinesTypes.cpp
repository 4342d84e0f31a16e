/*
 * Registers the mines' component types with the engine in one call.
 */
#include "game/expeditions/mines/AlienMinesTypes.h"

#include "game/expeditions/mines/AlienMinesLevel.h"

namespace Dustreach {

void RegisterAlienMinesTypes()
{
    Types::Register<AlienMinesChunk, AlienMinesLevel, AlienMinesDrops, BossArea>();
}

}
