/*
 * Boots the game and passes the engine's callbacks on to the game states. `Launch` must come
 * first: it fills `_gameStates` and makes the first switch, and the focus, pause and quit handlers
 * use `_currentState` without a null check. Frames go to each state, application events only to
 * the current one, followed by a save or a cloud sync. The pause and focus flags share one per-run
 * struct behind the static functions.
 */
#include "game/flow/Game.h"

#include "framework/Localization.h"
#include "game/flow/PersistentModelsHolder.h"
#include "game/models/saving/SavingModel.h"

namespace Dustreach {

namespace {

constexpr int TargetFrameRate = 90;

struct GameFlags {
    Event<bool> paused;
    bool isPaused = false;
    bool isInFocus = true;
};

GameFlags& Flags()
{
    return PerRun<GameFlags>::Get();
}

}

void Game::Pause(bool pause)
{
    // The flag changes before the event goes out, so a listener that asks `IsPaused` gets the new
    // value. A second `Pause(true)` finds `true` already there and does nothing.
    if (std::exchange(Flags().isPaused, pause) != pause) {
        Time::SetScale(pause ? 0.0f : 1.0f);
        Paused().Raise(pause);
    }
}

bool Game::IsPaused()
{
    return Flags().isPaused;
}

Event<bool>& Game::Paused()
{
    return Flags().paused;
}

bool Game::IsInFocus()
{
    return Flags().isInFocus;
}

void Game::Describe(Fields& fields)
{
    fields.Add("persistentModelsHolder", _persistentModelsHolder);
}

void Game::Launch(ModelList persistentModels, StatesFactory createStates)
{
    Time::SetTargetFrameRate(TargetFrameRate);
    _persistentModelsHolder->CreateModels(std::move(persistentModels), *this);
    LocalizationLayer::Localization::Preload();
    _gameStates = createStates({*_persistentModelsHolder, *this});
    SwitchState(GameStateType::GameLoading);

    Application& application = Application::Current();
    application.FocusChanged.Subscribe(this, &Game::OnApplicationFocus);
    application.PauseChanged.Subscribe(this, &Game::OnApplicationPause);
    application.Quitting.Subscribe(this, &Game::OnApplicationQuit);
}

GameStateBase& Game::SwitchState(GameStateType type)
{
    // Looked up before anything changes: an unknown type throws and leaves the current state
    // enabled.
    const auto next = std::ranges::find(_gameStates, type, [](const auto& state) { return state->GetStateType(); });
    if (next == _gameStates.end()) {
        throw std::invalid_argument(fmt::format("There is no game state {}", type));
    }

    const GameStateType previous = _currentState ? _currentState->GetStateType() : GameStateType::None;
    if (_currentState) {
        _currentState->Disable();
    }
    _currentState = *next;
    _currentState->Enable();
    StateSwitched.Raise(previous, type);
    // The state asked for, even if a `StateSwitched` listener has switched to another by now.
    return **next;
}

void Game::Update()
{
    // States that were left need this call too, since a postponed disposal happens in their
    // `Update`.
    for (const auto& state : _gameStates) {
        state->Update();
    }
}

void Game::LateUpdate()
{
    for (const auto& state : _gameStates) {
        state->LateUpdate();
    }
}

void Game::OnDestroy()
{
    for (const auto& state : _gameStates) {
        state->Destroy();
    }
}

void Game::OnApplicationFocus(bool focus)
{
    _currentState->OnApplicationFocus(focus);
    Flags().isInFocus = focus;
    if (focus) {
        SavingModel::Instance().CloudSaveSyncOnFocus();
    } else {
        SavingModel::Instance().SaveAll(true);
    }
}

void Game::OnApplicationPause(bool pause)
{
    _currentState->OnApplicationPause(pause);
    if (pause) {
        SavingModel::Instance().SaveAll(true);
    } else {
        SavingModel::Instance().CloudSaveSyncOnFocus();
    }
}

void Game::OnApplicationQuit()
{
    _currentState->OnApplicationQuit();
    SavingModel::Instance().SaveAll(true);
}

}
