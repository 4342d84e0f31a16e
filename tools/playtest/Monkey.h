#pragma once

#include "playtest/Hands.h"

namespace Playtest {

/// Taps, drags and walks at random for that long. Its dice are its own, so it never shifts the game's.
void PlayLikeAMonkey(GameRun& run, Hands& hands, float seconds);

}
