/*
 * Reads the main tool's icon and level once, on construction; level 7 becomes the text "LVL 7".
 */
#include "game/ui/items/inventory/ToolView.h"

#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/tools/GatheringTool.h"

namespace Dustreach::UI {

ToolViewModel::ToolViewModel(const Gameplay::CharacterGatheringModel& gathering)
{
    const auto tool = gathering.GetMainTool();
    _toolIcon = tool->Icon();
    _toolLevelText = fmt::format("LVL {}", tool->Level());
}

}
