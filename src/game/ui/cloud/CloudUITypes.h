/*
 * Declares the one call that registers the cloud windows' types.
 */
#pragma once

#include "game/Prelude.h"

namespace Dustreach::UI {

void RegisterCloudUITypes();

}
