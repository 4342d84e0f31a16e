#include "game/ui/common/CommonUITypes.h"

#include "game/ui/common/FloatingTextPanel.h"

namespace Dustreach::UI {

void RegisterCommonUITypes()
{
    Types::Register<FloatingTextPanel>();
}

}
