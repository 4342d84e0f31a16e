/*
 * Registers the crafting and mailman interface types with the type registry, through one function
 * that the program calls from elsewhere.
 */
#include "game/ui/crafting/CraftingUITypes.h"

#include "game/ui/crafting/crafter/CrafterGoWindow.h"
#include "game/ui/crafting/crafter/CrafterWindow.h"
#include "game/ui/crafting/crafter/CrafterWindowItemView.h"
#include "game/ui/crafting/hud/CraftingItemView.h"
#include "game/ui/crafting/hud/CraftingItemsView.h"
#include "game/ui/crafting/hud/CurrentToolView.h"
#include "game/ui/crafting/parts/CompleteView.h"
#include "game/ui/crafting/parts/CraftAmountView.h"
#include "game/ui/crafting/parts/CraftItemView.h"
#include "game/ui/crafting/parts/ItemsForAdView.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeView.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"
#include "game/ui/crafting/workshop/CraftAvailableView.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindow.h"
#include "game/ui/crafting/workshop/ToolUpgradeAvailableView.h"
#include "game/ui/crafting/workshop/ToolUpgradeRequirementView.h"
#include "game/ui/crafting/workshop/ToolUpgradeWorldObjectWindow.h"
#include "game/ui/crafting/workshop/ToolUpgradedPanel.h"
#include "game/ui/mailman/MailmanLocationView.h"
#include "game/ui/mailman/MailmanWindow.h"
#include "game/ui/mailman/NpcCardView.h"

namespace Dustreach::UI {

// The function only passes types on: it creates no window or view and keeps no state of its own.
void RegisterCraftingUITypes()
{
    // The list is written by hand, so including a header above does not register its types; a new
    // one must also be named in a call.
    Types::Register<CraftingItemsView, CraftingItemView, CurrentToolView, CrafterGoWindow, CrafterWindow,
        CrafterWindowItemLockedView, CrafterWindowItemView, CompleteView, CraftAmountView, CraftAvailableView,
        CraftItemView, CraftWorldObjectWindow, ItemsForAdView, ProgressView, SkipTimeView, SkipTimeWindow,
        ToolUpgradeAvailableView, ToolUpgradedPanel, ToolUpgradeRequirementView, ToolUpgradeWorldObjectWindow>();
    // MailmanCraftingItemView and MailmanNpcView have no include of their own name above; their
    // declarations arrive through the other headers, which matters when includes are tidied.
    Types::Register<MailmanCraftingItemView, MailmanLocationView, MailmanNpcView, MailmanWindow, NpcCardView>();
}

}
