#include "game/boot/GameStates.h"

#include "game/boot/ModelLists.h"
#include "game/boot/ModelRecipes.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/states/GameStateGameCompleted.h"
#include "game/flow/states/GameStateGameplay.h"
#include "game/flow/states/GameStateGameplayRestart.h"
#include "game/flow/states/GameStateLoading.h"
#include "game/flow/states/GameStateSceneSwitching.h"

namespace Dustreach {

namespace {

ModelList Join(std::initializer_list<ModelList> lists)
{
    ModelList all;
    for (const ModelList& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

}

std::vector<Ref<GameStateBase>> CreateGameStates(GameStateContext context)
{
    const auto location = [&](GameStateType type, Scene scene, const ModelList& cinematics = {}) {
        return Make<GameStateGameplayLocation>(
            context, type, scene, Join({GameplayModels(), LocationModels(), cinematics}));
    };

    using enum GameStateType;
    return {
        Make<GameStateLoading>(context),
        location(GameplayMinersTown, Scene::MinersTownScene),
        location(GameplayPrison, Scene::PrisonScene),
        location(GameplayFarm, Scene::FarmScene),
        Make<GameStateSceneSwitching>(context),
        Make<GameStateGameplayRestart>(context, ModelList{Async<GameplayRestartModel>()}),
        Make<GameStateGameCompleted>(context),
        Make<GameStateExpedition>(context, GameplayModels()),
        location(GameplayNative, Scene::NativeScene),
        location(GameplayLumberYard, Scene::LumberYardScene),
        Make<GameStateAlienMines>(context, GameplayModels()),
        location(GameplayNearestTown, Scene::NearestTownScene),
        location(GameplayTownCenter, Scene::TownCenterScene),
        // It requires no scene, so the story never leads there.
        location(GameplayFort, Scene::None),
    };
}

}
