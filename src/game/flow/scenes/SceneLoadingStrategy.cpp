/*
 * Starts the engine's loads and unloads by the scene's enum name, and passes each completion on to
 * the finalizer. `_instances` lists loads in the order of asking, from the request to load until
 * the request to unload, which keeps the two instances of a reload apart.
 */
#include "game/flow/scenes/SceneLoadingStrategy.h"

namespace Dustreach {

AsyncOperationProgressProvider SceneLoadingStrategy::LoadScene(Scene scene, bool allowSceneActivation)
{
    const Ref<SceneOperation> load = Scenes::Load(EnumName(scene), allowSceneActivation);
    load->Completed.Subscribe(
        this, [this, scene, instance = load->GetScene()] { _finalizer.FinalizeLoading(scene, *instance); });
    _instances.push_back({scene, load});
    return AsyncOperationProgressProvider(load);
}

void SceneLoadingStrategy::AllowSceneActivation(Scene scene)
{
    // In a reload the older instance is done already, so the search passes it and finds the one
    // still loading.
    const auto loading = std::ranges::find_if(
        _instances, [&](const Instance& instance) { return instance.scene == scene && !instance.load->IsDone(); });
    if (loading != _instances.end()) {
        loading->load->SetActivationAllowed(true);
    }
}

void SceneLoadingStrategy::UnloadScene(Scene scene)
{
    const auto oldest = std::ranges::find(_instances, scene, &Instance::scene);
    if (oldest == _instances.end()) {
        OrvoLogger::LogError("Scene {} can't be unloaded, as it is not loaded.", scene);
        return;
    }
    const Ref<SceneOperation> unload = Scenes::Unload(*oldest->load->GetScene());
    unload->Completed.Subscribe(this, [this, scene] { _finalizer.FinalizeUnloading(scene); });
    // Dropped at the request, not on completion: a second call takes the next instance, or logs.
    _instances.erase(oldest);
}

}
