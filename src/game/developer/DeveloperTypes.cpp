/*
 * Registers the developer components and windows with `Types`; a new type declared in
 * `DebugWindow.h` has to be added to one of these lists as well.
 */
#include "game/developer/DeveloperTypes.h"

#include "game/developer/DebugWindow.h"
#include "game/developer/ResourcesCalculator.h"

namespace Dustreach {

void RegisterDeveloperTypes()
{
    Types::Register<ResourcesCalculator>();
    Types::Register<DebugWindow, DebugAddEquipmentView, DebugAddItemsView, DebugGiveToolView, DebugSaveItemView,
        DebugSceneSwitchView, DebugSpawnEnemyView, DebugTaskSwitchView, DebugTimeView>();
    Types::Register<LoggerWindow, OnGUIDebugOverlay, ScreenshotMaker>();
}

}
