/*
 * Registers the shared views and windows in one call. The two item cells, `EquipmentItemView` and
 * `InventoryItemView`, have no include of their own here: they come in through `RewardsWindow.h`.
 */
#include "game/ui/common/CommonUITypes.h"

#include "game/ui/common/CombatStatView.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/common/ItemAmountComponent.h"
#include "game/ui/common/PriceView.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/TextView.h"
#include "game/ui/common/flying/FlyingResourceView.h"

namespace Dustreach::UI {

void RegisterCommonUITypes()
{
    Types::Register<CombatStatView, EquipmentItemView, FloatingTextPanel, FlyingResourceView, InventoryItemView,
        ItemAmountComponent, PriceView, RewardsWindow, TextView>();
}

}
