/*
 * Puts the types that the cinematics need into the type registry: eight scene contexts, the
 * squid's trigger, the cinematic window, and the location name panel with its animation. Each is
 * named here explicitly and nothing is discovered by itself, so a new location's context has to be
 * added to the list by hand. Contexts are listed as concrete classes, one for each location,
 * because a template alone is not a type that can be registered.
 */
#include "game/cinematics/CinematicTypes.h"

#include "game/cinematics/AlienMinesSceneContext.h"
#include "game/cinematics/SquidAlienCinematicTrigger.h"
#include "game/cinematics/locations/FarmCinematicModel.h"
#include "game/cinematics/locations/LumberYardCinematicModel.h"
#include "game/cinematics/locations/MinersTownCinematicModel.h"
#include "game/cinematics/locations/NativeCinematicModel.h"
#include "game/cinematics/locations/NearestTownCinematicModel.h"
#include "game/cinematics/locations/PrisonCinematicModel.h"
#include "game/cinematics/locations/TownCenterCinematicModel.h"
#include "game/cinematics/windows/CinematicWindow.h"
#include "game/cinematics/windows/LocationNamePanel.h"
#include "game/cinematics/windows/LocationNamePanelViewModel.h"

namespace Dustreach {

void RegisterCinematicTypes()
{
    Types::Register<PrisonSceneContext>();
    Types::Register<MinersTownSceneContext>();
    Types::Register<FarmSceneContext>();
    Types::Register<NativeSceneContext>();
    Types::Register<LumberYardSceneContext>();
    Types::Register<NearestTownSceneContext>();
    Types::Register<TownCenterSceneContext>();
    Types::Register<AlienMinesSceneContext>();
    Types::Register<SquidAlienCinematicTrigger>();
    Types::Register<CinematicWindow>();
    Types::Register<LocationNamePanel>();
    Types::Register<LocationNamePanelAnimation>();
}

}
