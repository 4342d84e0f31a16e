/*
 * Both fields are optional, as PlayCinematic handles a missing timeline and a missing double.
 */
#include "game/cinematics/CinematicConfig.h"

#include "engine/animation/Timeline.h"
#include "game/gameplay/character/CharacterVisual.h"

namespace Dustreach {

void CinematicConfig::Describe(Fields& fields)
{
    fields.Optional("timeline", timeline);
    fields.Optional("characterVisual", characterVisual);
}

}
