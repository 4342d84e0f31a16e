#include "engine/EngineTypes.h"

#include "engine/render/RenderTypes.h"

namespace Engine {

void RegisterEngineTypes()
{
    RegisterRenderTypes();
}

}
