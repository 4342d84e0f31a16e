/*
 * Runs a scene switch as a chain of events: `Init` loads the new scene, its activation unloads the
 * old one, and that unload leads, a frame later, to `Finish`. The state is left only from
 * `Update`, once `Finish` has set `_isDueToLeave`. Both waits share `_waitForScene`, so the first
 * subscription is dropped before the second is made.
 */
#include "game/flow/states/GameStateSceneSwitching.h"

#include "engine/core/FreedMemory.h"
#include "game/flow/IGameStatesController.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"

namespace Dustreach {

using Gameplay::SceneObjectsRegistry;

GameStateSceneSwitching::GameStateSceneSwitching(GameStateContext context)
    : GameStateBase(context, GameStateType::ScenesSwitching, Scene::None)
{
}

void GameStateSceneSwitching::Init(Scene newScene, GameStateType newGameState, bool restartMode)
{
    auto& scenes = Get<ScenesModel>();
    _newScene = newScene;
    // Taken before the load below, while the current scene is still the one to unload.
    _oldScene = scenes.CurrentScene();
    _newGameState = newGameState;
    _restartMode = restartMode;

    SceneObjectsRegistry::Clear();
    SceneObjectsRegistry::PauseExcluding(true);
    scenes.LoadScene(newScene, true);
    _waitForScene = scenes.SceneActivated.Subscribe(this, &GameStateSceneSwitching::HandleSceneActivated);
}

void GameStateSceneSwitching::Update()
{
    GameStateBase::Update();
    if (IsEnabled() && _isDueToLeave) {
        _gameStatesController.SwitchState(_newGameState);
        Dispose();
    }
}

void GameStateSceneSwitching::Dispose()
{
    GameStateBase::Dispose();
    _isDueToLeave = false;
}

void GameStateSceneSwitching::HandleSceneActivated(Scene scene)
{
    // A restart accepts the first activation whatever its scene; otherwise those of other scenes
    // are passed over.
    if (scene == _newScene || _restartMode) {
        auto& scenes = Get<ScenesModel>();
        scenes.SceneActivated.Unsubscribe(_waitForScene);
        scenes.UnloadScene(_oldScene);
        _waitForScene = scenes.SceneUnloaded.Subscribe(this, &GameStateSceneSwitching::HandleSceneUnloaded);
    }
}

void GameStateSceneSwitching::HandleSceneUnloaded(Scene scene)
{
    if (scene == _oldScene || _restartMode) {
        Get<ScenesModel>().SceneUnloaded.Unsubscribe(_waitForScene);
        // The old scene's objects hold on to their assets until their memory is freed, after this frame.
        CallNextFrame(this, [this] { Finish(); });
    }
}

void GameStateSceneSwitching::Finish()
{
    Assets::FreeUnused();
    GiveBackFreedMemory();
    SceneObjectsRegistry::PauseExcluding(false);
    // With this state itself as the target the flag stays false, and `Update` switches nowhere.
    _isDueToLeave = _newGameState != GetStateType();
}

}
