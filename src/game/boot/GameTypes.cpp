#include "game/boot/GameTypes.h"

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/graphics/GraphicsTypes.h"

namespace Dustreach {

void RegisterGameTypes()
{
    Engine::RegisterEngineTypes();
    Orvo::RegisterFrameworkTypes();
    RegisterFlowTypes();
    RegisterGraphicsTypes();
}

}
