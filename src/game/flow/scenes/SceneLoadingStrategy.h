#pragma once

#include "framework/AsyncOperationProgressProvider.h"
#include "game/flow/Scene.h"

namespace Dustreach {

class ISceneLoadingFinalizer {
public:
    virtual ~ISceneLoadingFinalizer() = default;

    virtual void FinalizeLoading(Scene scene, LoadedScene& instance) = 0;
    virtual void FinalizeUnloading(Scene scene) = 0;
};

/// Runs the engine's loads and unloads, and remembers which instance each load has made: a reload has two of one name.
class SceneLoadingStrategy final : public Object {
public:
    explicit SceneLoadingStrategy(ISceneLoadingFinalizer& finalizer)
        : _finalizer(finalizer)
    {
    }

    AsyncOperationProgressProvider LoadScene(Scene scene, bool allowSceneActivation);
    /// Does nothing when the scene is not loading.
    void AllowSceneActivation(Scene scene);
    /// Unloads the oldest instance; one that is still loading goes right after it has arrived.
    void UnloadScene(Scene scene);

private:
    struct Instance {
        Scene scene;
        Ref<SceneOperation> load;
    };

    ISceneLoadingFinalizer& _finalizer;
    std::vector<Instance> _instances;
};

}
