#pragma once

#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach {
struct TaskSettings;
}

namespace Dustreach::Gameplay {
struct BigObjectiveTaskConfig;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

struct TaskWorldObjectWindowViewModel {
    /// The task is the last of the config's stretch, and speaks where the config doesn't.
    TaskWorldObjectWindowViewModel(const Gameplay::BigObjectiveTaskConfig& config, const TaskSettings& task);

    std::string taskTitle;
    std::string taskDescription;
    Asset<Sprite> taskIcon;
    Vec2 offset;
};

/// What a task giver wants.
class TaskWorldObjectWindow final : public WorldObjectWindow {
public:
    void Describe(Fields& fields) override;

    void Init(const TaskWorldObjectWindowViewModel& viewModel);

private:
    Handle<Text> _taskTitleLabel;
    Handle<Text> _taskDescriptionLabel;
    Handle<Image> _taskIcon;
};

}
