#pragma once

#include "game/Prelude.h"

namespace Engine {
class Timeline;
}

namespace Dustreach::Gameplay {
class CharacterVisual;
}

namespace Dustreach {

/// One cinematic of a scene.
struct CinematicConfig {
    Handle<Timeline> timeline;
    /// The player's double in the timeline, if it has one. It is dressed like the player before the start.
    Handle<Gameplay::CharacterVisual> characterVisual;

    void Describe(Fields& fields);
};

}
