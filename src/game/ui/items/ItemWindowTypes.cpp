/*
 * Registers the window and view types of the item screens in one function, with one call for each
 * group: inventory, equipment card, perks and merging. Types without an include of their own here,
 * such as PerksRowView or MergeAnimationView, come in through the headers of the windows and views
 * that are included.
 */
#include "game/ui/items/ItemWindowTypes.h"

#include "game/ui/items/equipment/EquipmentWindow.h"
#include "game/ui/items/equipment/PerkView.h"
#include "game/ui/items/equipment/RecycleWindow.h"
#include "game/ui/items/inventory/InventoryWindow.h"
#include "game/ui/items/merge/AutoMergeResultWindow.h"
#include "game/ui/items/merge/MergeGridItemView.h"
#include "game/ui/items/merge/MergeIngredientSlotView.h"
#include "game/ui/items/merge/MergeResultView.h"
#include "game/ui/items/merge/MergeWindow.h"
#include "game/ui/items/merge/ValueIncreaseView.h"
#include "game/ui/items/perks/NotEnoughCrystalsWindow.h"
#include "game/ui/items/perks/PerksWindow.h"

namespace Dustreach::UI {

void RegisterItemWindowTypes()
{
    Types::Register<InventoryWindow, ItemListView, ItemSectionView, EquipmentSlotView, ToolView, CharacterView>();
    Types::Register<EquipmentWindow, PerkView, RecycleWindow>();
    Types::Register<PerksWindow, PerksRowView, PerksRowPathView, PerkItemView, PerkInfoView, NotEnoughCrystalsWindow>();
    Types::Register<MergeWindow, MergeGridItemView, MergeIngredientSlotView, ValueIncreaseView, MergeAnimationView,
        MergeResultView, AutoMergeAnimationView, AutoMergeResultWindow>();
}

}
