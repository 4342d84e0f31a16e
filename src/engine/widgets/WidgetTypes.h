/*
 * Declares the call that registers the engine's widget types.
 */
#pragma once

namespace Engine {

void RegisterWidgetTypes();

}
