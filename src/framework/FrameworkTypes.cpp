/*
 * Registers the three pools and the screen resolution with the engine's type registry in one call.
 */
#include "framework/FrameworkTypes.h"

#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"
#include "framework/screen/ScreenResolution.h"

namespace Orvo {

void RegisterFrameworkTypes()
{
    Engine::Types::Register<SimplePool, NamedObjectsPool, TypesPool, ScreenResolution>();
}

}
