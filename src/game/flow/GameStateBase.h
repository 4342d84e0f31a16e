#pragma once

#include "game/flow/GameStateType.h"
#include "game/flow/ModelList.h"

namespace Dustreach {

class ILateUpdateListener;
class IUpdateListener;
struct GameSave;

/// What every game state is made with.
struct GameStateContext {
    PersistentModelsHolder& persistent;
    IGameStatesController& states;
};

/// One phase of the game. It creates its models afresh each time that it is enabled, drives them and the persistent
/// ones while it is current, and disposes its own when it is left. Its progress is the share of them that it has made.
class GameStateBase : public Object, public IModelsHolder, public IProgressProvider {
public:
    /// Its own models and all the persistent ones have loaded.
    Event<> Loaded;
    Event<> ModelsDataReloaded;

    [[nodiscard]] GameStateType GetStateType() const { return _type; }
    /// The scene that the state runs in; `None` when whoever switches to it chooses one.
    [[nodiscard]] Scene GetRequiredScene() const { return _requiredScene; }
    [[nodiscard]] int GetTotalModelsCount() const { return static_cast<int>(_recipes.size()); }
    [[nodiscard]] float GetProgress() const override;
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] bool IsLoaded() const { return _isLoaded; }

    /// The changed fields, or all fields, of its own and the persistent models.
    [[nodiscard]] GameSave GetSave(bool fullData) const;
    /// Loads every model again, the persistent ones first.
    Routine ReloadModelsDataAsync();

    void Enable();
    /// A state is usually left from inside one of its listeners, so its disposal waits for its next `Update`.
    void Disable();
    virtual void Dispose();

    virtual void Update();
    void LateUpdate();
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

protected:
    GameStateBase(GameStateContext context, GameStateType type, Scene requiredScene, ModelList models = {});

    virtual Routine CreateModelsAsync();
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnModelsLoaded() {}

    PersistentModelsHolder& _persistentModels;
    IGameStatesController& _gameStatesController;

private:
    template <class Listener>
    struct FrameListener {
        Listener* listener;
        IModel* model;
        bool isPausable;
    };

    [[nodiscard]] const IModelsHolder* Fallback() const override;
    void OnDestroy() override;

    Routine LoadModels();
    void RegisterListeners(IModel& model);
    void DoUpdateListenersRevision(Scene scene);
    void EndModels();
    void FreeEndedModels();

    template <class Listener>
    void CallEachFrame(std::vector<FrameListener<Listener>> listeners, void (Listener::*step)());
    template <class Listener, class... Arguments>
    void Notify(void (Listener::*handler)(Arguments...), Arguments... arguments);

    GameStateType _type;
    Scene _requiredScene;
    ModelList _recipes;
    /// Its own and the persistent ones.
    std::vector<IModel*> _registeredModels;
    std::vector<FrameListener<IUpdateListener>> _updateListeners;
    std::vector<FrameListener<ILateUpdateListener>> _lateUpdateListeners;
    std::vector<Ref<IModel>> _endedModels;
    bool _isEnabled = false;
    bool _isLoaded = false;
    bool _needToDispose = false;
};

}
