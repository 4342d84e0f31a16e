#include "game/boot/GameTypes.h"

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/graphics/GraphicsTypes.h"
#include "ui-core/windows/WindowTypes.h"

namespace Dustreach {

void RegisterGameTypes()
{
    Engine::RegisterEngineTypes();
    Orvo::RegisterFrameworkTypes();
    Orvo::UICore::RegisterWindowTypes();
    RegisterFlowTypes();
    RegisterGraphicsTypes();
}

}
