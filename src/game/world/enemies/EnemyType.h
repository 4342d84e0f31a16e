#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

ENGINE_ENUM(EnemyType, Scout, Tanker, Egg, Bug, MinesScout, MinesTanker, Master, Minion);
/// Groups enemies for prewarming. A `Mimic` grows its legs.
ENGINE_ENUM(EnemyCategory, Mimic, Egg, Simple);

}
