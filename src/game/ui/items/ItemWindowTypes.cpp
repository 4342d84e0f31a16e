#include "game/ui/items/ItemWindowTypes.h"

#include "game/ui/items/equipment/EquipmentWindow.h"
#include "game/ui/items/equipment/PerkView.h"
#include "game/ui/items/equipment/RecycleWindow.h"
#include "game/ui/items/inventory/InventoryWindow.h"

namespace Dustreach::UI {

void RegisterItemWindowTypes()
{
    Types::Register<InventoryWindow, ItemListView, ItemSectionView, EquipmentSlotView, ToolView, CharacterView>();
    Types::Register<EquipmentWindow, PerkView, RecycleWindow>();
}

}
