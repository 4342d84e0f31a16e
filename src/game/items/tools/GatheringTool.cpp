/*
 * Builds the gathering tools on the base item and scales the main tool's damage by a remote
 * multiplier.
 */
#include "game/items/tools/GatheringTool.h"

#include "game/models/settings/GatheringToolsRemoteSettings.h"

namespace Dustreach {

GatheringToolBase::GatheringToolBase(
    const GatheringToolItemSettings& settings, ItemCounters counters, const GatheringToolTypeSettings& typeSettings)
    : Item(settings, counters)
    , _typeSettings(typeSettings)
{
}

GatheringTool::GatheringTool(const GatheringToolItemSettings& settings, ItemCounters counters,
    const GatheringToolTypeSettings& typeSettings, const GatheringToolsRemoteSettings& remote)
    : GatheringToolBase(settings, counters, typeSettings)
    , _remote(remote)
{
}

// The multiplier is asked for at each call and not stored: a base damage of 10 with a multiplier
// of 1.5 gives 15.
float GatheringTool::GetDamage(GatheringDamage kind) const
{
    return ToolSettings().GetDamage(kind) * _remote.GlobalDamageMultiplier();
}

}
