/*
 * Builds the game's states and gives those that need models a list of recipes for them. A location
 * gets the gameplay models, then the location models, then its own cinematic model if it has one.
 * The expedition and the alien mines do without the location models. No model is made here: a
 * recipe is a function that makes one when it is called with a context.
 */
#include "game/boot/GameStates.h"

#include "game/boot/GameStateGameplay.h"
#include "game/boot/ModelLists.h"
#include "game/boot/ModelRecipes.h"
#include "game/cinematics/AlienMinesCinematicModel.h"
#include "game/cinematics/ExpeditionsCinematicModel.h"
#include "game/cinematics/locations/FarmCinematicModel.h"
#include "game/cinematics/locations/LumberYardCinematicModel.h"
#include "game/cinematics/locations/MinersTownCinematicModel.h"
#include "game/cinematics/locations/NativeCinematicModel.h"
#include "game/cinematics/locations/NearestTownCinematicModel.h"
#include "game/cinematics/locations/PrisonCinematicModel.h"
#include "game/cinematics/locations/TownCenterCinematicModel.h"
#include "game/expeditions/ExpeditionChestsModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesExpeditionModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/states/GameStateGameCompleted.h"
#include "game/flow/states/GameStateGameplayRestart.h"
#include "game/flow/states/GameStateLoading.h"
#include "game/flow/states/GameStateSceneSwitching.h"
#include "game/models/SettingsModel.h"
#include "game/world/drops/ItemsDropModel.h"

namespace Dustreach {

namespace {

// Appends the lists in the order given and keeps duplicates, so a recipe named in two lists would
// run twice. For the farm, 33 gameplay recipes, 3 location recipes and 1 cinematic recipe become
// 37, with the cinematic one last.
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
    // Capturing by reference is enough, because the lambda is called only while the list below is
    // being built. Without a third argument the cinematics are an empty list, which adds nothing
    // to the join.
    const auto location = [&](GameStateType type, Scene scene, const ModelList& cinematics = {}) {
        return Make<GameStateGameplayLocation>(
            context, type, scene, Join({GameplayModels(), LocationModels(), cinematics}));
    };

    using enum GameStateType;
    // The elements of a braced list are evaluated from left to right, so the states are also
    // constructed in this order. GameplayModels builds a fresh list at each call, so no two states
    // share one.
    return {
        Make<GameStateLoading>(context),
        location(GameplayMinersTown, Scene::MinersTownScene, {Async<MinersTownCinematicModel>()}),
        location(GameplayPrison, Scene::PrisonScene, {Async<PrisonCinematicModel>()}),
        location(GameplayFarm, Scene::FarmScene, {Async<FarmCinematicModel>()}),
        Make<GameStateSceneSwitching>(context),
        Make<GameStateGameplayRestart>(context, ModelList{Async<GameplayRestartModel>()}),
        Make<GameStateGameCompleted>(context),
        Make<GameStateExpedition>(
            context, Join({GameplayModels(), {Async<ExpeditionChestsModel>(), Async<ExpeditionsCinematicModel>()}})),
        location(GameplayNative, Scene::NativeScene, {Async<NativeCinematicModel>()}),
        location(GameplayLumberYard, Scene::LumberYardScene, {Async<LumberYardCinematicModel>()}),
        // The level is built first, so that its spawn points and crystals exist for the models after it.
        Make<GameStateAlienMines>(context,
            Join({{Async<AlienMinesExpeditionModel>()}, GameplayModels(),
                {Async<ExpeditionChestsModel>(), Async<AlienMinesCinematicModel>()}})),
        location(GameplayNearestTown, Scene::NearestTownScene, {Async<NearestTownCinematicModel>()}),
        location(GameplayTownCenter, Scene::TownCenterScene, {Async<TownCenterCinematicModel>()}),
        // It requires no scene, so the story never leads there.
        location(GameplayFort, Scene::None),
    };
}

}
