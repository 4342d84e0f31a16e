/*
 * Makes the types of the legged body known to the type registry, all of them in one call.
 */
#include "game/world/enemies/legs/LegsTypes.h"

#include "game/world/enemies/legs/CylinderMesh.h"
#include "game/world/enemies/legs/Mimic.h"
#include "game/world/enemies/legs/MimicAppearance.h"
#include "game/world/enemies/legs/MimicLeg.h"

namespace Dustreach {

using namespace Gameplay;

void RegisterLegsTypes()
{
    Types::Register<Mimic, MimicLeg, MimicAppearance, CylinderMesh>();
}

}
