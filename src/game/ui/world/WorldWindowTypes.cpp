/*
 * Hands the windows and views that show over world objects to the type registry in a single call,
 * so a new class of this kind has to join the list to be registered here.
 */
#include "game/ui/world/WorldWindowTypes.h"

#include "game/ui/world/ApplyItemsGoWindow.h"
#include "game/ui/world/ApplyItemsView.h"
#include "game/ui/world/ComingSoonGoWindow.h"
#include "game/ui/world/ConnectionIssueWindow.h"
#include "game/ui/world/DestroyTaskGoWindow.h"
#include "game/ui/world/ItemView.h"
#include "game/ui/world/TaskWorldObjectWindow.h"
#include "game/ui/world/UpgradeObjectGoWindow.h"

namespace Dustreach::UI {

void RegisterWorldWindowTypes()
{
    Types::Register<ApplyItemsGoWindow, ApplyItemsView, ComingSoonGoWindow, ConnectionIssueWindow, DestroyTaskGoWindow,
        ItemView, TaskWorldObjectWindow, UpgradeObjectGoWindow>();
}

}
