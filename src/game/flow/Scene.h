#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// Every place of the game. Its content is found by its name: `MinersTownScene` is scenes/miners-town/.
// clang-format off
ENGINE_ENUM(Scene,
    None = -1, PersistentScene = 0,
    MinersTownScene = 1, PrisonScene = 2, FarmScene = 3, NativeScene = 4, LumberYardScene = 5, NearestTownScene = 6,
    TownCenterScene = 7, FortScene = 8,
    FarmExpedition1 = 50, NativeExpedition1 = 52, LumberYardExpedition1 = 53, NearestTownExpedition1 = 55,
    TownCenterExpedition1 = 57,
    AlienMinesScene = 100,
    GameLoadingScene = 253, GameCompletedScene = 254);
// clang-format on

}
