#pragma once

#include "game/Prelude.h"
#include "game/items/crafting/WorkshopId.h"

namespace Dustreach {
class CraftModel;
class IModelsHolder;
class IWorkshop;
}

namespace Dustreach::UI {

/// Calls the handler whenever that workshop's batch starts, finishes, or is claimed or stopped.
void SubscribeToBatch(CraftModel& craft, WorkshopId workshop, Object* owner, const std::function<void()>& handler);

/// Has the camera visit a workshop of the scene, or opens the crafter of one that works by post.
void ShowWorkshop(IModelsHolder& models, const IWorkshop& workshop);

}
