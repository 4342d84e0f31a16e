/*
 * Registers the loot view and window types of the scavenge UI in one call.
 */
#include "game/ui/scavenge/ScavengeUITypes.h"

#include "game/ui/scavenge/ScavengeLootView.h"
#include "game/ui/scavenge/ScavengeWindow.h"

namespace Dustreach::UI {

void RegisterScavengeUITypes()
{
    Types::Register<ScavengeLootView, ScavengeWindow>();
}

}
