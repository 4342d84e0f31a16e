/*
 * Registers the HUD's view and window classes with the type registry in one call. The lists name
 * classes from the HUD's own folders, along with the settings window. The ad views are not among
 * them: `RegisterHudAdTypes` takes those.
 */
#include "game/ui/hud/HudTypes.h"

#include "game/ui/hud/DamageReceivedView.h"
#include "game/ui/hud/FloatingJoystick.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/hud/buttons/BattlePassView.h"
#include "game/ui/hud/buttons/DailyMissionsView.h"
#include "game/ui/hud/buttons/InventoryButtonView.h"
#include "game/ui/hud/buttons/MailmanView.h"
#include "game/ui/hud/buttons/ToolDamageOfferView.h"
#include "game/ui/hud/features/NewFeatureWindow.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorView.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorsView.h"
#include "game/ui/hud/notifications/NotificationView.h"
#include "game/ui/hud/power/CombatStatReportPanel.h"
#include "game/ui/hud/resources/DynamicResourcesFlightDestinationComponent.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "game/ui/hud/tasks/TaskView.h"
#include "game/ui/settings/SettingsWindow.h"

namespace Dustreach::UI {

void RegisterHudTypes()
{
    Types::Register<GameplayWindow, DamageReceivedView, FloatingJoystick, InventoryButtonView>();
    Types::Register<NotificationView, ToolDamageOfferView, DynamicResourcesFlightDestinationComponent>();
    Types::Register<CombatStatReportPanel, NewFeatureWindow, SettingsWindow>();
    // `TaskViewAnimations` and `ToolLevelRequirementView` have no include of their own here, so
    // their declarations have to come in through the headers above.
    Types::Register<TaskView, TaskViewAnimations, ToolLevelRequirementView>();
    Types::Register<OffScreenTargetIndicatorsView, OffScreenTargetIndicatorView, MailmanView, BattlePassView,
        DailyMissionsView>();
    // Besides the panel, the item, effect and timer types here also rely on those headers.
    Types::Register<ResourcesPanelView, ResourcesPanelItemView, ResourcePanelItemEffect, RegenerationTimerView>();
}

}
