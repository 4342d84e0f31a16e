#include "game/ui/expeditions/mines/AlienMinesUITypes.h"

#include "game/ui/expeditions/mines/AlienMinesResultsWindow.h"

namespace Dustreach::UI {

void RegisterAlienMinesUITypes()
{
    Types::Register<AlienMinesResultsWindow>();
}

}
