/*
 * Registers the component and window types of the expedition UI in one place, so that one call
 * covers them all.
 */
#include "game/ui/expeditions/ExpeditionUITypes.h"

#include "game/ui/expeditions/ExpeditionGoWindows.h"
#include "game/ui/expeditions/ExpeditionGoalView.h"
#include "game/ui/expeditions/ExpeditionResultsWindow.h"
#include "game/ui/expeditions/ExpeditionScenarioView.h"
#include "game/ui/expeditions/ExpeditionsWindow.h"
#include "game/ui/expeditions/GetMoreExpeditionResourcesView.h"
#include "game/ui/expeditions/LowStatWindow.h"
#include "game/ui/expeditions/hud/ExpeditionTaskView.h"
#include "game/ui/expeditions/hud/ExpeditionView.h"

namespace Dustreach::UI {

void RegisterExpeditionUITypes()
{
    // The types are passed as template arguments, so a type added here also needs its header
    // included above. The grouping into four calls follows the screens.
    Types::Register<LowStatWindow, StatAreaComponent, ExpeditionsWindow, StartExpeditionView>();
    Types::Register<ExpeditionScenarioView, LockedExpeditionScenarioView, UnlockedExpeditionScenarioView>();
    Types::Register<ExpeditionGoalView, ExpeditionView, ExpeditionTaskView, ExpeditionTaskGoalView>();
    Types::Register<ExpeditionEntranceGoWindow, ExpeditionExitGoWindow, ExpeditionResultsWindow,
        GetMoreExpeditionResourcesView>();
}

}
