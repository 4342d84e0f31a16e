#pragma once

#include "game/flow/scenes/SceneContext.h"
#include "game/flow/scenes/SceneLoadingStrategy.h"
#include "game/models/ModelBase.h"

#include <set>

namespace Dustreach {

/// Loads and unloads scenes beside the persistent one, and knows which is active. To move the player from one to
/// another, use `SceneSwitchingModel`.
class ScenesModel final : public ModelBase, public ISceneLoadingFinalizer {
public:
    ScenesModel();

    Event<Scene> SceneLoadingStarted;
    /// Raised just before the scene becomes the active one.
    Event<Scene> SceneLoaded;
    Event<Scene> SceneActivated;
    Event<Scene> SceneUnloaded;

    [[nodiscard]] Scene CurrentScene() const { return _currentScene; }
    [[nodiscard]] bool IsSceneLoaded(Scene scene) const { return _loadedScenes.contains(scene); }
    /// That of the last active scene that had one; null once that is unloaded.
    [[nodiscard]] SceneContext* ActiveSceneContext() const { return _activeSceneContext.Get(); }

    /// Null, and logged unless `silently`, when the active context is no `T`.
    template <class T>
    [[nodiscard]] T* TryGetActiveSceneContext(bool silently = false) const
    {
        T* context = dynamic_cast<T*>(ActiveSceneContext());
        if (!context && !silently) {
            LogWrongContext(typeid(T));
        }
        return context;
    }

    /// Loads finish in the order in which they were asked for, and each makes its scene the active one.
    AsyncOperationProgressProvider LoadScene(Scene scene, bool allowSceneActivation);
    void AllowSceneActivation(Scene scene);
    /// Of two instances of one scene, it is the older that goes.
    void UnloadScene(Scene scene);

    void Dispose() override { EndSubscriptions(); }

private:
    void FinalizeLoading(Scene scene, LoadedScene& instance) override;
    void FinalizeUnloading(Scene scene) override;
    void HandleActiveSceneChanged(const LoadedScene& instance);
    void UpdateActiveSceneContext(const LoadedScene& instance);
    void LogWrongContext(const std::type_info& wanted) const;

    SceneLoadingStrategy _loadingStrategy{*this};
    std::multiset<Scene> _loadedScenes;
    Handle<SceneContext> _activeSceneContext;
    Scene _currentScene = Scene::PersistentScene;
};

}
