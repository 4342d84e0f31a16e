#pragma once

#include "game/flow/GameStateBase.h"

namespace Dustreach {

/// Every state of the game, in the order in which each frame calls them.
[[nodiscard]] std::vector<Ref<GameStateBase>> CreateGameStates(GameStateContext context);

}
