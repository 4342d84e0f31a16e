/*
 * Asks for the switch to the miners town once, on the first update that finds no other scene
 * switch in progress.
 */
#include "game/flow/states/GameStateGameplayRestart.h"

#include "game/flow/SceneSwitchingModel.h"

namespace Dustreach {

void GameplayRestartModel::Update()
{
    if (!_isGameplayLoadingStarted && !_sceneSwitchingModel.IsSwitchingInProgress()) {
        _isGameplayLoadingStarted = true;
        _sceneSwitchingModel.SwitchScene(
            Scene::MinersTownScene, GameStateType::GameplayMinersTown, {.smoothUITransition = true});
    }
}

}
