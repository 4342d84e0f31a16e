/*
 * Registers the blink and flash effects as types in one call.
 */
#include "game/graphics/GraphicsTypes.h"

#include "game/graphics/ShaderBlink.h"
#include "game/graphics/ShaderFlash.h"

namespace Dustreach {

void RegisterGraphicsTypes()
{
    Types::Register<ShaderBlink, ShaderFlash>();
}

}
