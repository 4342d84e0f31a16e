/*
 * Registers the pass window and its row, item, tier and token views with Types in a single call.
 */
#include "game/ui/pass/PassUITypes.h"

#include "game/ui/pass/BattlePassRowView.h"
#include "game/ui/pass/BattlePassTierView.h"
#include "game/ui/pass/BattlePassTokenView.h"
#include "game/ui/pass/BattlePassWindow.h"

namespace Dustreach::UI {

void RegisterPassUITypes()
{
    Types::Register<BattlePassWindow, BattlePassWindowRowView, BattlePassRowItemView, BattlePassTierView,
        BattlePassTokenView>();
}

}
