#pragma once

#include "game/flow/GameStateBase.h"

namespace Dustreach {

/// Where a run starts when the story is over.
class GameStateGameCompleted final : public GameStateBase {
public:
    explicit GameStateGameCompleted(GameStateContext context)
        : GameStateBase(context, GameStateType::GameCompleted, Scene::GameCompletedScene)
    {
    }

private:
    void OnModelsLoaded() override;
};

}
