/*
 * Registers the landscape types in a single call. GroundPath alone goes through RegisterAs, since
 * it is registered under "Path", a name that differs from that of its class.
 */
#include "engine/landscape/LandscapeTypes.h"

#include "engine/landscape/Cliff.h"
#include "engine/landscape/Fence.h"
#include "engine/landscape/Floor.h"
#include "engine/landscape/Ground.h"
#include "engine/landscape/GroundPath.h"
#include "engine/landscape/Railway.h"
#include "engine/landscape/Scatter.h"
#include "engine/landscape/Solid.h"
#include "engine/landscape/Water.h"

namespace Engine {

void RegisterLandscapeTypes()
{
    Types::Register<Clearing, Cliff, Fence, Floor, Ground, Patch, Railway, Lineup, Scatter, Solid, Water>();
    Types::RegisterAs<GroundPath>("Path");
}

}
