#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// The side of the expeditions window that an opener asks for.
ENGINE_ENUM(ExpeditionsTab, Unset = -1, Expedition = 0, AlienMines = 1);

}
