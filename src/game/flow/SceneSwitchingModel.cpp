/*
 * Takes the game from one scene to another in steps driven by events. `SwitchScene` records the
 * target, covers the screen and waits for the loading window; `ProceedIfLoadingWindow` then enters
 * `GameStateSceneSwitching`, and `HandleStateSwitched` waits for the target state to load.
 * `_isSwitchingInProgress` is held from the first step until `Reset`, so the recorded target can't
 * change underway.
 */
#include "game/flow/SceneSwitchingModel.h"

#include "game/flow/IGameStatesController.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/states/GameStateSceneSwitching.h"
#include "game/flow/windows/SceneLoadingWindow.h"
#include "game/models/UIModel.h"
#include "ui-core/transitions/UITransitionFade.h"
#include "ui-core/transitions/UITransitionNone.h"

namespace Dustreach {

SceneSwitchingModel::SceneSwitchingModel(
    IGameStatesController& gameStatesController, UIModel& uiModel, ScenesModel& scenesModel)
    : _gameStatesController(gameStatesController)
    , _uiModel(uiModel)
    , _scenesModel(scenesModel)
{
}

void SceneSwitchingModel::SwitchScene(Scene scene, GameStateType gameState, SceneSwitchOptions options)
{
    if (_isSwitchingInProgress) {
        OrvoLogger::LogError("SceneSwitchingModel.SwitchScene() error: an attempt to switch scene from {} to {} "
                             "while switching from{} to {} is already in progress",
            _scenesModel.CurrentScene(), scene, _oldScene, _newScene);
        // Leaves before any field is written, so the running switch keeps its own target and mode.
        return;
    }
    _isSwitchingInProgress = true;
    _restartMode = options.restartMode;
    // Kept for the message above, which names both ends of the running switch.
    _oldScene = _scenesModel.CurrentScene();
    _newScene = scene;
    _newGameStateType = gameState;

    CoverScreen(options.smoothUITransition);
    _uiModel.Events().UIEntityShowingCompleted.Subscribe(
        this, [this](const UIEntity& entity) { ProceedIfLoadingWindow(&entity); });
    // Has to be in place before the state can change, which the direct call at the end of this
    // method may already bring about.
    _gameStatesController.StateSwitched.Subscribe(this, &SceneSwitchingModel::HandleStateSwitched);
    // Before the state can change, or the save that this sets off would miss the models of the scene being left.
    SwitchingStarted.Raise(options.reloadMode);
    // Covers the case of a loading window that is on top already, so that the switch doesn't
    // depend on an event still to come.
    ProceedIfLoadingWindow(_uiModel.GetWindowOnTop());
}

void SceneSwitchingModel::ReloadScene(Scene scene, GameStateType gameState)
{
    // Reloading the current scene fades the loading window in; reloading into another one cuts to
    // it.
    SwitchScene(scene, gameState,
        {.smoothUITransition = scene == _scenesModel.CurrentScene(), .restartMode = true, .reloadMode = true});
}

void SceneSwitchingModel::CoverScreen(bool smoothUITransition)
{
    _uiModel.HideAllPanels();
    _uiModel.ReleaseAllWorldObjectsWindows();
    _uiModel.ReleaseAllTooltips();

    const auto strategy = ShowInHierarchyStrategy::ReleaseAllCut;
    // The choice affects the way in alone: the window fades out in both cases.
    if (smoothUITransition) {
        _uiModel.ShowWindow<SceneLoadingWindow, UITransitionFadeIn, UITransitionFadeOut>(this, strategy);
    } else {
        _uiModel.ShowWindow<SceneLoadingWindow, UITransitionNone, UITransitionFadeOut>(this, strategy);
    }
}

void SceneSwitchingModel::ProceedIfLoadingWindow(const UIEntity* entity)
{
    // Other windows, and null when there is none on top, fail the cast and are ignored.
    // Unsubscribing first keeps the state from being switched twice, once by the direct call and
    // once by the event.
    if (dynamic_cast<const SceneLoadingWindow*>(entity)) {
        _uiModel.Events().UIEntityShowingCompleted.Unsubscribe(this);
        _gameStatesController.SwitchState<GameStateSceneSwitching>().Init(_newScene, _newGameStateType, _restartMode);
    }
}

void SceneSwitchingModel::HandleStateSwitched()
{
    GameStateBase& state = _gameStatesController.GetState();
    // Entering the switching state raises this event too. Its type is not the target's, so it is
    // passed over and the subscription waits for the next. In restart mode the first state to
    // arrive is taken, whatever its type.
    if (state.GetStateType() != _newGameStateType && !_restartMode) {
        return;
    }
    _gameStatesController.StateSwitched.Unsubscribe(this);
    // A state that was just enabled takes at least one frame to load.
    state.Loaded.Subscribe(this, [this] {
        // Reset comes first, so that a listener of `SwitchingCompleted` can start another switch
        // without being refused.
        Reset();
        SwitchingCompleted.Raise();
    });
}

void SceneSwitchingModel::Reset()
{
    _isSwitchingInProgress = false;
    EndSubscriptions();
}

}
