/*
 * Registers the mines' window and views in a single call; a type added to these screens has to
 * join the list.
 */
#include "game/ui/expeditions/mines/AlienMinesUITypes.h"

#include "game/ui/expeditions/mines/AlienMinesResultsWindow.h"
#include "game/ui/expeditions/mines/CollectedCrystalsView.h"
#include "game/ui/expeditions/mines/StartAlienMinesView.h"

namespace Dustreach::UI {

void RegisterAlienMinesUITypes()
{
    Types::Register<AlienMinesResultsWindow, CollectedCrystalsView, StartAlienMinesView, AlienMinesLevelView,
        UnlockedAlienMinesLevelView, RopeView>();
}

}
