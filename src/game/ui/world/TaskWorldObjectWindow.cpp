/*
 * Fills the window over a task giver from a snapshot of texts, icon and offset, taking the task's
 * own description and icon where the config leaves them blank.
 */
#include "game/ui/world/TaskWorldObjectWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/gameplay/tasks/BigObjective.h"
#include "game/gameplay/tasks/TaskSettings.h"

namespace Dustreach::UI {

using namespace Gameplay;

// The title has no fallback: an empty override stays empty, and Init then hides the label. Nothing
// here is reactive, so a change needs another Init.
TaskWorldObjectWindowViewModel::TaskWorldObjectWindowViewModel(
    const BigObjectiveTaskConfig& config, const TaskSettings& task)
    : taskTitle(config.overrideTitleText)
    , taskDescription(config.overrideText.empty() ? task.description : config.overrideText)
    , taskIcon(config.overrideIcon.Get() ? config.overrideIcon.Get() : task.mainIcon.Get())
    , offset(config.windowOffset)
{
}

void TaskWorldObjectWindow::Describe(Fields& fields)
{
    WorldObjectWindow::Describe(fields);
    fields.Add("taskTitleLabel", _taskTitleLabel);
    fields.Add("taskDescriptionLabel", _taskDescriptionLabel);
    fields.Add("taskIcon", _taskIcon);
}

void TaskWorldObjectWindow::Init(const TaskWorldObjectWindowViewModel& viewModel)
{
    _taskIcon->SetSprite(viewModel.taskIcon);
    // Setting the active flag both ways lets a repeated Init bring back an icon that an earlier
    // one hid.
    _taskIcon->Host().SetActive(static_cast<bool>(viewModel.taskIcon));
    _taskDescriptionLabel->SetText(viewModel.taskDescription);
    _taskTitleLabel->SetText(viewModel.taskTitle);
    _taskTitleLabel->Host().SetActive(!viewModel.taskTitle.empty());
    OverrideOffset(viewModel.offset);
}

}
