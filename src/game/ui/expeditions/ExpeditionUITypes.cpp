#include "game/ui/expeditions/ExpeditionUITypes.h"

#include "game/ui/expeditions/LowStatWindow.h"

namespace Dustreach::UI {

void RegisterExpeditionUITypes()
{
    Types::Register<LowStatWindow, StatAreaComponent>();
}

}
