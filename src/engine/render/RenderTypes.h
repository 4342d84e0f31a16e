/*
 * Declares the one call that registers the render component types.
 */
#pragma once

namespace Engine {

void RegisterRenderTypes();

}
