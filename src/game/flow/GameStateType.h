#pragma once

#include "game/Prelude.h"

namespace Dustreach {

// clang-format off
ENGINE_ENUM(GameStateType,
    GameLoading = 0,
    GameplayMinersTown, GameplayPrison, GameplayFarm, GameplayNative, GameplayLumberYard, GameplayNearestTown,
    GameplayTownCenter, GameplayFort,
    ScenesSwitching, GameplayRestart, GameCompleted, Expedition, AlienMines,
    None = 255);
// clang-format on

}
