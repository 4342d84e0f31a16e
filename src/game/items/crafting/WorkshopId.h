#pragma once

#include "engine/core/Enum.h"

namespace Dustreach {

/// The numbers are in saves. `Chimney` is where the main tool is upgraded.
ENGINE_ENUM(WorkshopId, NailPress, Chimney, WoodSaw, CrafterFox1, CrafterFox2, CrafterFox3, BoltMachine, FuelRefinery);

}
