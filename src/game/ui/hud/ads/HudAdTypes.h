/*
 * Declares the registration call for the HUD's ad component types.
 */
#pragma once

namespace Dustreach {

void RegisterHudAdTypes();

}
