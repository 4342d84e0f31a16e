/*
 * Declares the single call that registers the HUD's component types.
 */
#pragma once

namespace Dustreach::UI {

void RegisterHudTypes();

}
