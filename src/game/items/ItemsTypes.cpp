/*
 * Hands the crafting types of the items code to the type registry.
 */
#include "game/items/ItemsTypes.h"

#include "game/items/crafting/CrafterNPC.h"
#include "game/items/crafting/WorkshopAnimation.h"

namespace Dustreach {

void RegisterItemsTypes()
{
    Types::Register<CrafterNPC, Workshop, WorkshopAnimation>();
}

}
