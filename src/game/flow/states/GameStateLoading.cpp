/*
 * Brings up the loading screen and starts the load once the window and `GameLoadingModel` are both
 * there. They may arrive in either order, so each arrival ends in `TryStartLoading`, which does
 * nothing until the other has come too.
 */
#include "game/flow/states/GameStateLoading.h"

#include "game/flow/GameLoadingModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/PersistentModelsHolder.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/windows/GameLoadingWindow.h"
#include "game/flow/windows/GameLoadingWindowViewModel.h"
#include "game/graphics/CamerasModel.h"
#include "game/models/UIModel.h"

namespace Dustreach {

GameStateLoading::GameStateLoading(GameStateContext context)
    : GameStateBase(context, GameStateType::GameLoading, Scene::GameLoadingScene)
{
}

Routine GameStateLoading::CreateModelsAsync()
{
    // The scene isn't loaded until both models exist, which is checked once a frame.
    while (!HasModel<CamerasModel>() || !HasModel<ScenesModel>()) {
        co_await NextFrame();
    }
    Get<ScenesModel>().LoadScene(Scene::GameLoadingScene, true);
}

void GameStateLoading::OnEnabled()
{
    // The subscription catches models still to come, and the loop those already there, which would
    // otherwise be missed.
    _persistentModels.ModelLoaded.Subscribe(this, &GameStateLoading::HandlePersistentModel);
    for (const Ref<IModel>& model : _persistentModels.Models()) {
        HandlePersistentModel(*model);
    }
}

void GameStateLoading::OnDisabled()
{
    Get<ScenesModel>().UnloadScene(Scene::GameLoadingScene);
}

void GameStateLoading::HandlePersistentModel(IModel& model)
{
    if (auto* ui = dynamic_cast<UIModel*>(&model)) {
        ui->ShowWindow<GameLoadingWindow>(this, ShowInHierarchyStrategy::ReleaseAll, [this](GameLoadingWindow& window) {
            _gameLoadingWindow = window;
            TryStartLoading();
        });
    } else if (dynamic_cast<GameLoadingModel*>(&model)) {
        TryStartLoading();
    }
}

void GameStateLoading::TryStartLoading()
{
    auto* loadingModel = Find<GameLoadingModel>();
    if (_gameLoadingWindow && loadingModel && !loadingModel->IsLoadingStarted()) {
        // Bound before the load starts, so that the view model is subscribed when progress begins
        // to change.
        _gameLoadingWindow->Init(Make<GameLoadingWindowViewModel>(*loadingModel));
        loadingModel->StartLoading(Get<GlobalProgressModel>().CurrentScene());
    }
}

}
