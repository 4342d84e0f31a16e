/*
 * Registers the component types of the missions UI, from the window down to its tooltip, milestone
 * views and row animations, in a single call; another component joins them by being added to the
 * list.
 */
#include "game/ui/missions/MissionsUITypes.h"

#include "game/ui/missions/DailyMissionAnimations.h"
#include "game/ui/missions/DailyMissionMilestoneTooltip.h"
#include "game/ui/missions/DailyMissionView.h"
#include "game/ui/missions/DailyMissionsProgressView.h"
#include "game/ui/missions/DailyMissionsWindow.h"

namespace Dustreach::UI {

void RegisterMissionsUITypes()
{
    Types::Register<DailyMissionsWindow, DailyMissionView, DailyMissionsProgressView, DailyMissionMilestoneView,
        DailyMissionMilestoneTooltip, DailyMissionMilestoneRewardView, EmptyDailyMissionAnimation,
        ScaleUpDailyMissionAnimation, SlideOutDailyMissionAnimation>();
}

}
