/*
 * Declares the one call that registers the shared UI types.
 */
#pragma once

namespace Dustreach::UI {

void RegisterCommonUITypes();

}
