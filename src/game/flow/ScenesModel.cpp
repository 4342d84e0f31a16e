/*
 * Keeps the record of loaded scenes, the active scene and its context, while `_loadingStrategy`
 * does the loading. The strategy calls back into `FinalizeLoading` and `FinalizeUnloading` when an
 * operation completes. Making a loaded scene active leads to `HandleActiveSceneChanged`, which
 * refreshes the context and the current scene.
 */
#include "game/flow/ScenesModel.h"

#include "engine/core/FreedMemory.h"

namespace Dustreach {

ScenesModel::ScenesModel()
{
    Scenes::ActiveChanged().Subscribe(this, &ScenesModel::HandleActiveSceneChanged);
}

AsyncOperationProgressProvider ScenesModel::LoadScene(Scene scene, bool allowSceneActivation)
{
    auto progress = _loadingStrategy.LoadScene(scene, allowSceneActivation);
    // Raised once the strategy has listed the load, so a listener may already call
    // `AllowSceneActivation`.
    SceneLoadingStarted.Raise(scene);
    return progress;
}

void ScenesModel::AllowSceneActivation(Scene scene)
{
    _loadingStrategy.AllowSceneActivation(scene);
}

void ScenesModel::UnloadScene(Scene scene)
{
    _loadingStrategy.UnloadScene(scene);
}

void ScenesModel::FinalizeLoading(Scene scene, LoadedScene& instance)
{
    SceneLoaded.Raise(scene);
    Scenes::SetActive(instance);
    // Inserted last: to the listeners of `SceneLoaded`, a scene loaded for the first time is not
    // yet among the loaded ones.
    _loadedScenes.insert(scene);
}

void ScenesModel::FinalizeUnloading(Scene scene)
{
    // Its objects hold on to their assets until their memory is freed, after this frame: the loading screen's
    // pictures, say, once the game has loaded.
    CallNextFrame(this, [] {
        Assets::FreeUnused();
        GiveBackFreedMemory();
    });
    // Listeners still find the scene in `_loadedScenes`, as its entry goes afterwards.
    SceneUnloaded.Raise(scene);
    // One entry only: a reload has had two.
    _loadedScenes.extract(scene);
}

void ScenesModel::HandleActiveSceneChanged(const LoadedScene& instance)
{
    // Updated before `SceneActivated` is raised, so that its listeners see the new scene's
    // context.
    UpdateActiveSceneContext(instance);
    // A scene whose name is not in the `Scene` enum counts as the persistent one.
    _currentScene = ParseEnum<Scene>(instance.Name()).value_or(Scene::PersistentScene);
    SceneActivated.Raise(_currentScene);
}

void ScenesModel::UpdateActiveSceneContext(const LoadedScene& instance)
{
    const std::vector<SceneObject*> roots = instance.Root().Children();
    for (const SceneObject* root : roots) {
        if (auto* context = root->Find<SceneContext>()) {
            // The first top object with a context wins. When none has one, the earlier handle
            // stays as it was.
            _activeSceneContext = context;
            return;
        }
    }
    if (!roots.empty()) {
        OrvoLogger::LogError(roots.front()->Name());
        OrvoLogger::LogError("{}", roots.front()->Components().size());
        OrvoLogger::LogError("{}", roots.size());
        OrvoLogger::LogError(
            "SceneModel.UpdateActiveSceneController() error: SceneContext must be first object on scene {}",
            instance.Name());
    }
}

void ScenesModel::LogWrongContext(const std::type_info& wanted) const
{
    const SceneContext* context = ActiveSceneContext();
    // The null check is needed, as `typeid` on a dereferenced null pointer throws.
    OrvoLogger::LogError(
        "Can't cast active scene context {} to {}", context ? TypeName(typeid(*context)) : "(none)", TypeName(wanted));
}

}
