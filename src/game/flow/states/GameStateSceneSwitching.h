#pragma once

#include "game/flow/GameStateBase.h"

namespace Dustreach {

/// Between two scenes: loads the new one, unloads the old one, frees what is no longer used, and enters the target.
class GameStateSceneSwitching final : public GameStateBase {
public:
    explicit GameStateSceneSwitching(GameStateContext context);

    /// Called right after the state is entered.
    void Init(Scene newScene, GameStateType newGameState, bool restartMode);

    void Update() override;
    void Dispose() override;

private:
    void HandleSceneActivated(Scene scene);
    void HandleSceneUnloaded(Scene scene);
    void Finish();

    Scene _newScene = Scene::None;
    Scene _oldScene = Scene::None;
    GameStateType _newGameState = GameStateType::None;
    Subscription _waitForScene = Subscription::None;
    bool _restartMode = false;
    bool _isDueToLeave = false;
};

}
