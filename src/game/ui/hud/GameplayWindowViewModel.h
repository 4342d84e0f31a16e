#pragma once

#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/hud/tasks/TaskViewModel.h"

namespace Dustreach::Gameplay {
class InputModel;
class GameplaySessionModel;
}

namespace Dustreach::UI {

/// Wires the HUD: it makes the view models of its pieces, decides which of them show, and hands the joystick to the
/// character.
class GameplayWindowViewModel final : public ViewModel {
public:
    /// How long a finished task is celebrated before the next one is shown.
    static constexpr float TaskChangeDelay = 2.5f;

    explicit GameplayWindowViewModel(IModelsHolder& models);

    Event<> DamageReceived;

    [[nodiscard]] const IReactiveProperty<bool>& IsTaskViewVisible() const { return _isTaskViewVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& ShowInputTutorial() const { return _showInputTutorial; }
    [[nodiscard]] const IReactiveProperty<Ref<TaskViewModel>>& CurrentTask() const { return _currentTask; }
    [[nodiscard]] const Ref<ResourcesPanelViewModel>& ResourcesPanel() const { return _resourcesPanel; }

    void HandleInput(Vec2 direction);

private:
    void HandleTaskChanged();
    void ShowTaskIfDue();
    void UpdateTutorial();

    IModelsHolder& _models;
    Gameplay::GameplaySessionModel& _session;
    Handle<Gameplay::InputModel> _input;
    Ref<ResourcesPanelViewModel> _resourcesPanel;
    ReactiveProperty<Ref<TaskViewModel>> _currentTask;
    ReactiveProperty<bool> _isTaskViewVisible;
    ReactiveProperty<bool> _showInputTutorial;
    /// On the session clock; empty while the panel is up to date.
    std::optional<float> _timeToShowTask = 0.0f;
};

}
