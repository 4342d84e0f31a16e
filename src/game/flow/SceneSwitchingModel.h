#pragma once

#include "game/flow/GameStateType.h"
#include "game/models/ModelBase.h"

namespace Orvo::UICore {
class UIEntity;
}

namespace Dustreach {

class IGameStatesController;
class ScenesModel;
class UIModel;

struct SceneSwitchOptions {
    /// Fades the loading window in.
    bool smoothUITransition = false;
    /// The switch counts as completed as soon as the switching state has been entered.
    bool restartMode = false;
    /// Nothing is saved first.
    bool reloadMode = false;
};

/// The one way from a scene to another: it covers the screen, and then hands over to `GameStateSceneSwitching`.
class SceneSwitchingModel final : public ModelBase {
public:
    SceneSwitchingModel(IGameStatesController& gameStatesController, UIModel& uiModel, ScenesModel& scenesModel);

    /// With whether it is a reload. The old state is still current.
    Event<bool> SwitchingStarted;
    /// The target state has loaded.
    Event<> SwitchingCompleted;

    [[nodiscard]] bool IsSwitchingInProgress() const { return _isSwitchingInProgress; }

    /// Logged and refused while another switch runs.
    void SwitchScene(Scene scene, GameStateType gameState, SceneSwitchOptions options = {});
    /// For when the saved progress has been replaced.
    void ReloadScene(Scene scene, GameStateType gameState);

private:
    void CoverScreen(bool smoothUITransition);
    void ProceedIfLoadingWindow(const UIEntity* entity);
    void HandleStateSwitched();
    void Reset();

    IGameStatesController& _gameStatesController;
    UIModel& _uiModel;
    ScenesModel& _scenesModel;
    Scene _oldScene = Scene::None;
    Scene _newScene = Scene::None;
    GameStateType _newGameStateType = GameStateType::None;
    bool _isSwitchingInProgress = false;
    bool _restartMode = false;
};

}
