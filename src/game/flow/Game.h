#pragma once

#include "game/flow/IGameStatesController.h"

namespace Dustreach {

/// The boot object, in the persistent scene: it owns the game states, and hands them the frames and the application's
/// focus, pause and quit.
class Game final : public Component, public IGameStatesController {
public:
    using StatesFactory = std::vector<Ref<GameStateBase>> (*)(GameStateContext);

    /// Stops or restarts the scaled clock, and with it the world and every pausable model.
    static void Pause(bool pause);
    [[nodiscard]] static bool IsPaused();
    [[nodiscard]] static Event<bool>& Paused();
    [[nodiscard]] static bool IsInFocus();

    void Describe(Fields& fields) override;
    /// Starts creating the persistent models, and enters the loading state.
    void Launch(ModelList persistentModels, StatesFactory createStates);

    [[nodiscard]] PersistentModelsHolder& PersistentModels() const { return *_persistentModelsHolder; }
    [[nodiscard]] const std::vector<Ref<GameStateBase>>& GameStates() const override { return _gameStates; }
    [[nodiscard]] GameStateBase& GetState() const override { return *_currentState; }
    GameStateBase& SwitchState(GameStateType type) override;
    using IGameStatesController::SwitchState;

private:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

    Handle<PersistentModelsHolder> _persistentModelsHolder;
    std::vector<Ref<GameStateBase>> _gameStates;
    Handle<GameStateBase> _currentState;
};

}
