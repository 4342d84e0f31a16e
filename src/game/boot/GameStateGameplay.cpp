/*
 * Starts play once a state's models are loaded. The base does the work that the states share, and
 * each derived state then decides when the gameplay window and the intro appear. A location may
 * first wait for the loading bar, and its intro can take the window's place. The window is tied to
 * the visit object, made on entering and destroyed on leaving.
 */
#include "game/boot/GameStateGameplay.h"

#include "game/bridges/PlexoraModel.h"
#include "game/cinematics/AlienMinesCinematicModel.h"
#include "game/cinematics/ExpeditionsCinematicModel.h"
#include "game/cinematics/LocationCinematicModel.h"
#include "game/flow/GameLoadingModel.h"
#include "game/models/UIModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/ui/hud/GameplayWindow.h"

namespace Dustreach {

void GameStateGameplay::OnModelsLoaded()
{
    Get<UIModel>().ForceUpdateWorldObjectsWindowsPositions();
    Get<PlexoraModel>().TryLogGameLoadTime();
    SavingModel::Instance().InjectCloudDependencies(*this);
}

void GameStateGameplay::OnEnabled()
{
    _visit = Make<Object>();
}

void GameStateGameplay::OnDisabled()
{
    if (_visit) {
        _visit->Destroy();
        _visit = nullptr;
    }
}

void GameStateGameplay::ShowGameplayWindow()
{
    // The loading bar can fill after the state has been left, and then the window would have no
    // owner.
    if (!_visit) {
        return;
    }
    Get<UIModel>().ShowWindow<UI::GameplayWindow>(
        _visit.Get(), [this](UI::GameplayWindow& window) { window.Init(Make<UI::GameplayWindowViewModel>(*this)); });
}

void GameStateGameplayLocation::OnModelsLoaded()
{
    GameStateGameplay::OnModelsLoaded();
    // The first location of a run waits behind the loading screen until its bar is full.
    if (auto& loading = Get<GameLoadingModel>(); loading.IsLoadingFinished()) {
        StartGameplay();
    } else {
        loading.LoadingCompleted.Subscribe(this, &GameStateGameplayLocation::StartGameplay);
    }
}

void GameStateGameplayLocation::StartGameplay()
{
    auto* cinematics = Find<LocationCinematicModel>();
    // A location without a cinematic model, such as the fort, gets the window at once, as does one
    // whose intro isn't shown.
    if (!cinematics || !cinematics->TryShowIntro()) {
        ShowGameplayWindow();
    }
}

void GameStateExpedition::OnModelsLoaded()
{
    GameStateGameplay::OnModelsLoaded();
    ShowGameplayWindow();
    Get<ExpeditionsCinematicModel>().ShowIntro();
}

void GameStateAlienMines::OnModelsLoaded()
{
    GameStateGameplay::OnModelsLoaded();
    Get<AlienMinesCinematicModel>().ShowIntro();
}

}
