/*
 * Turns the saved index into the story's current location and the state that plays it. Loading the
 * data repairs the index if needed and then derives `_currentScene`, which the other methods read,
 * so each change of the index must be followed by `UpdateCurrentScene`. `CompleteScene` only moves
 * the index on; `LoadNextScene` then switches to the new location or opens the end window.
 */
#include "game/flow/GlobalProgressModel.h"

#include "engine/platform/KeyValueStore.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/flow/IGameStatesController.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/flow/windows/GameEndWindow.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/ScriptableSettingsCollection.h"

namespace Dustreach {

GlobalProgressData::GlobalProgressData()
    : ModelDataBase(DataGroup::GlobalProgressModel)
{
    Keep(std::string(Key), currentSceneIndex);
}

void GlobalProgressData::DataLoaded(const SavedValues& values)
{
    // The default of -1 makes a missing value look like a negative one. The flag keeps that fact,
    // which the next line would hide by raising the index to 0.
    isSceneIndexUnreadable = GetInt(values, Key, -1) < 0;
    currentSceneIndex = std::max(currentSceneIndex, 0);
}

GlobalProgressModel::GlobalProgressModel(IGameStatesController& gameStatesController,
    const ScriptableSettingsCollection& settings, SceneSwitchingModel& sceneSwitchingModel, UIModel& uiModel)
    : _gameStatesController(gameStatesController)
    , _globalProgressSettings(settings.GlobalProgress())
    , _sceneSwitchingModel(sceneSwitchingModel)
    , _uiModel(uiModel)
{
}

void GlobalProgressModel::OnDataLoaded()
{
    // The index stops at the sequence's length, the end of the story: one beyond it was never written by the game.
    if (const auto length = std::ssize(_globalProgressSettings.scenesSequence); _data.currentSceneIndex > length) {
        OrvoLogger::LogError("The stored {} {} lies beyond the end of the story, which has {} locations.",
            GlobalProgressData::Key, _data.currentSceneIndex, length);
        _data.isSceneIndexUnreadable = true;
    }
    if (_data.isSceneIndexUnreadable) {
        _data.currentSceneIndex = LastSceneWithProgress();
    }
    UpdateCurrentScene();
}

/// Each location keeps its own task: the last that has one is where the player was, and starting from an earlier one
/// would take the later one's parts away again.
int GlobalProgressModel::LastSceneWithProgress() const
{
    const auto& sequence = _globalProgressSettings.scenesSequence;
    // Index 0 needs no look, being the answer when no later location has a task. An empty sequence
    // starts at -1 and gives 0 as well.
    for (int index = static_cast<int>(std::ssize(sequence)) - 1; index > 0; --index) {
        if (KeyValueStore::Instance().GetInt(Gameplay::GameplaySessionModelData::CurrentTaskKey(sequence[index]), -1)
            >= 0) {
            return index;
        }
    }
    return 0;
}

GameStateType GlobalProgressModel::GetCurrentGameState() const
{
    for (const auto& state : _gameStatesController.GameStates()) {
        // States that leave their scene open report `None`, so without the first test an unset
        // current scene would match one of them.
        if (_currentScene != Scene::None && state->GetRequiredScene() == _currentScene) {
            return state->GetStateType();
        }
    }
    return GameStateType::GameCompleted;
}

void GlobalProgressModel::UpdateCurrentScene()
{
    const auto& sequence = _globalProgressSettings.scenesSequence;
    const int index = _data.currentSceneIndex;
    _currentScene = index < std::ssize(sequence) ? sequence[index] : Scene::GameCompletedScene;
}

Scene GlobalProgressModel::ReachedScene() const
{
    const auto& sequence = _globalProgressSettings.scenesSequence;
    // The empty case is caught here because `back` on an empty vector is undefined.
    if (_currentScene != Scene::GameCompletedScene || sequence.empty()) {
        return _currentScene;
    }
    return sequence.back();
}

void GlobalProgressModel::CompleteScene()
{
    ++_data.currentSceneIndex;
    // Before the event, so that its listeners read the new location.
    UpdateCurrentScene();
    SceneCompleted.Raise();
}

void GlobalProgressModel::LoadNextScene()
{
    if (const GameStateType state = GetCurrentGameState(); state == GameStateType::GameCompleted) {
        _uiModel.ShowWindow<GameEndWindow>(this);
    } else {
        _sceneSwitchingModel.SwitchScene(_currentScene, state);
    }
}

void GlobalProgressModel::ReloadCurrentProgress()
{
    _sceneSwitchingModel.ReloadScene(_currentScene, GetCurrentGameState());
}

}
