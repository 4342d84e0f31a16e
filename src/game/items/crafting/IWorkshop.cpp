/*
 * Copies the id and product when a workshop is wrapped, so both still answer after the scene has
 * lost the view, while the icon is looked up live.
 */
#include "game/items/crafting/IWorkshop.h"

#include "game/items/crafting/Workshop.h"

namespace Dustreach {

PhysicalWorkshop::PhysicalWorkshop(Workshop& view)
    : IWorkshop(view.GetWorkshopId(), view.WorkshopProduct())
    , _view(view)
{
}

Asset<Sprite> PhysicalWorkshop::Icon() const
{
    return _view ? _view->Icon() : nullptr;
}

// Keeps a reference to the crafter, who must outlive this object.
VirtualWorkshop::VirtualWorkshop(const IWorkshopInfo& info, const ICrafterNPC& crafter)
    : IWorkshop(info.GetWorkshopId(), info.WorkshopProduct())
    , _crafter(crafter)
{
}

}
