/*
 * Declares the one call that registers the missions' UI components.
 */
#pragma once

namespace Dustreach::UI {

void RegisterMissionsUITypes();

}
