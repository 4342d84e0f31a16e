#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class GameStateBase;
class GlobalProgressModel;
class IGameStatesController;
class IPersistentModelsHolder;
class ScenesModel;

/// Takes a run from its start into the saved location, and works out what the loading bar shows on the way.
class GameLoadingModel final : public ModelBase, public IUpdateListener {
public:
    GameLoadingModel(ScenesModel& scenesModel, GlobalProgressModel& globalProgressModel,
        IGameStatesController& gameStatesController, IPersistentModelsHolder& persistentModels);

    /// From 0 to 1, and it never falls.
    Event<float> ProgressChanged;
    /// Once a run. Later changes of scene go through `SceneSwitchingModel`.
    Event<> LoadingCompleted;

    [[nodiscard]] bool IsLoadingStarted() const { return _isLoadingStarted; }
    [[nodiscard]] bool IsLoadingFinished() const { return _isLoadingFinished; }

    void StartLoading(Scene scene);
    /// Opens the help desk's request form in the browser, with the device filled in.
    void ShowHelpPage() const;

    void Update() override;

private:
    [[nodiscard]] float RealProgress() const;
    [[nodiscard]] float AdvanceShownProgress();

    ScenesModel& _scenesModel;
    GlobalProgressModel& _globalProgressModel;
    IGameStatesController& _gameStatesController;
    IPersistentModelsHolder& _persistentModels;
    Handle<GameStateBase> _gameStateAfterLoading;
    float _minLoadingFinishTime = 0.0f;
    float _previousRealProgress = 0.0f;
    float _fakeProgress = 0.0f;
    bool _isLoadingStarted = false;
    bool _isNextSceneLoaded = false;
    bool _isLoadingFinished = false;
};

}
