#pragma once

#include "game/flow/GameStateType.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class IGameStatesController;
class SceneSwitchingModel;
class ScriptableSettingsCollection;
class UIModel;
struct GlobalProgressSettings;

struct GlobalProgressData final : ModelDataBase {
    GlobalProgressData();

    static constexpr std::string_view Key = "CurrentSceneIndex";

    int currentSceneIndex = 0;
    /// No whole number of zero or more is stored: the save is new, or that key was spoilt.
    bool isSceneIndexUnreadable = false;

private:
    void DataLoaded(const SavedValues& values) override;
};

/// How far the player has come in the story's sequence of locations.
class GlobalProgressModel final : public ModelBase {
public:
    GlobalProgressModel(IGameStatesController& gameStatesController, const ScriptableSettingsCollection& settings,
        SceneSwitchingModel& sceneSwitchingModel, UIModel& uiModel);

    /// Raised when `CurrentScene` is already the next one.
    Event<> SceneCompleted;

    /// The story's location, also while the player is away on an expedition; `GameCompletedScene` after the last.
    [[nodiscard]] Scene CurrentScene() const { return _currentScene; }
    /// The furthest location that the story has reached, whose missions, deals and rewards are offered: the current
    /// one, or the last once the story is over, where the player goes on playing.
    [[nodiscard]] Scene ReachedScene() const;
    /// The state that plays the current scene; `GameCompleted` when none does.
    [[nodiscard]] GameStateType GetCurrentGameState() const;

    void UpdateCurrentScene();
    /// Moves the story on. Nothing is loaded or saved yet.
    void CompleteScene();
    /// Switches to the current scene, or shows the end of the story.
    void LoadNextScene();
    /// Loads the current scene again from what the store holds, without saving first.
    void ReloadCurrentProgress();

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    void OnDataLoaded() override;
    [[nodiscard]] int LastSceneWithProgress() const;

    IGameStatesController& _gameStatesController;
    const GlobalProgressSettings& _globalProgressSettings;
    SceneSwitchingModel& _sceneSwitchingModel;
    UIModel& _uiModel;
    GlobalProgressData _data;
    Scene _currentScene = Scene::None;
};

}
