#pragma once

#include "game/flow/GameStateBase.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class SceneSwitchingModel;

/// Sends the player to the miners town, as soon as no other switch is running.
class GameplayRestartModel final : public ModelBase, public IUpdateListener {
public:
    explicit GameplayRestartModel(SceneSwitchingModel& sceneSwitchingModel)
        : _sceneSwitchingModel(sceneSwitchingModel)
    {
    }

    void Update() override;

private:
    SceneSwitchingModel& _sceneSwitchingModel;
    bool _isGameplayLoadingStarted = false;
};

class GameStateGameplayRestart final : public GameStateBase {
public:
    GameStateGameplayRestart(GameStateContext context, ModelList models)
        : GameStateBase(context, GameStateType::GameplayRestart, Scene::None, std::move(models))
    {
    }
};

}
