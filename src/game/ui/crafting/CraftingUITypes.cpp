#include "game/ui/crafting/CraftingUITypes.h"

#include "game/ui/crafting/parts/CraftAmountView.h"
#include "game/ui/crafting/parts/CraftItemView.h"
#include "game/ui/crafting/parts/ItemsForAdView.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeView.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"
#include "game/ui/crafting/workshop/CraftAvailableView.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindow.h"
#include "game/ui/crafting/workshop/ToolUpgradeAvailableView.h"
#include "game/ui/crafting/workshop/ToolUpgradeWorldObjectWindow.h"
#include "game/ui/crafting/workshop/ToolUpgradedPanel.h"

namespace Dustreach::UI {

void RegisterCraftingUITypes()
{
    Types::Register<CraftAmountView, CraftAvailableView, CraftItemView, CraftWorldObjectWindow, ItemsForAdView,
        ProgressView, SkipTimeView, SkipTimeWindow, ToolUpgradeAvailableView, ToolUpgradedPanel,
        ToolUpgradeWorldObjectWindow>();
}

}
