/*
 * Compares the level of the player's main gathering tool with the level a task asks for, once at
 * construction and again at each tool change, and publishes the result as a checkmark and a text
 * colour.
 */
#include "game/ui/hud/tasks/ToolLevelRequirementViewModel.h"

#include "game/gameplay/gathering/CharacterGatheringModel.h"

namespace Dustreach::UI {

ToolLevelRequirementViewModel::ToolLevelRequirementViewModel(
    const GatheringToolItemSettings& tool, Gameplay::CharacterGatheringModel& gathering)
    : _tool(tool)
    , _gathering(gathering)
{
    gathering.CurrentToolChanged.Subscribe(this, &ToolLevelRequirementViewModel::Refresh);
    // The event only reports later changes, so the first state has to be worked out here.
    Refresh();
}

void ToolLevelRequirementViewModel::Refresh()
{
    // An equal level is enough: a task for level 3 is met by a level 3 tool, not by a level 2 one.
    // A main tool must exist, since its level is read straight away.
    const bool hasTool = _gathering.GetMainTool()->Level() >= _tool.level;
    _isCheckmarkVisible.SetValue(hasTool);
    _textColor.SetValue(hasTool ? HasToolColor : HasNoToolColor);
}

}
