/*
 * Ties the crafting UI to single workshops: one function relays the batch events of one workshop
 * to a handler, the other brings a workshop into view by camera or crafter window.
 */
#include "game/ui/crafting/WorkshopAccess.h"

#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/IWorkshop.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/IModelsHolder.h"
#include "game/ui/hud/UIFacadeModel.h"

namespace Dustreach::UI {

using namespace Gameplay;

void SubscribeToBatch(CraftModel& craft, WorkshopId workshop, Object* owner, const std::function<void()>& handler)
{
    // The variadic tail swallows whatever else an event passes, so one filter fits all three
    // events.
    const auto filtered = [workshop, handler](WorkshopId changed, auto...) {
        if (changed == workshop) {
            handler();
        }
    };
    craft.CraftStarted.Subscribe(owner, filtered);
    craft.CraftFinished.Subscribe(owner, filtered);
    craft.CraftedItemsClaimed.Subscribe(owner, filtered);
}

void ShowWorkshop(IModelsHolder& models, const IWorkshop& workshop)
{
    if (const auto* physical = dynamic_cast<const PhysicalWorkshop*>(&workshop)) {
        // A physical workshop without a view gets no camera move.
        if (Workshop* view = physical->WorkshopView()) {
            models.Get<GameplayCameraModel>().FocusObject(view->Host());
        }
    } else {
        // The workshop must be a VirtualWorkshop by now, as static_cast checks nothing at run
        // time.
        models.Get<UIFacadeModel>().ShowCrafterWindow(static_cast<const VirtualWorkshop&>(workshop).GetCrafterNPC());
    }
}

}
