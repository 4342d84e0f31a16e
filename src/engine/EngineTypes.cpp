#include "engine/EngineTypes.h"

#include "engine/render/RenderTypes.h"
#include "engine/widgets/WidgetTypes.h"

namespace Engine {

void RegisterEngineTypes()
{
    RegisterRenderTypes();
    RegisterWidgetTypes();
}

}
