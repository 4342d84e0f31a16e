#include "game/ui/hud/HudTypes.h"

#include "game/ui/hud/DamageReceivedView.h"
#include "game/ui/hud/FloatingJoystick.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "game/ui/hud/tasks/TaskView.h"

namespace Dustreach::UI {

void RegisterHudTypes()
{
    Types::Register<GameplayWindow, DamageReceivedView, FloatingJoystick>();
    Types::Register<TaskView, TaskViewAnimations, ToolLevelRequirementView>();
    Types::Register<ResourcesPanelView, ResourcesPanelItemView, ResourcePanelItemEffect, RegenerationTimerView>();
}

}
