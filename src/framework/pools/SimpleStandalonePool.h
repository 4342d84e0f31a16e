#pragma once

#include "framework/pools/PooledCopies.h"

namespace Orvo {

/// A pool that is not part of a scene's content: it makes its own holder in the active scene, and goes with that scene.
class SimpleStandalonePool {
public:
    SimpleStandalonePool(Engine::Asset<Engine::Template> prototype, int itemsCountToPrewarm, std::string name = {});

    /// An active copy; null when the template has no `T` or the holder is gone.
    template <class T>
    [[nodiscard]] T* TryGet()
    {
        return _poolWorldObject ? _copies.TryTakeActive<T>() : nullptr;
    }

    /// Does nothing once the holder is gone.
    void Release(Engine::Component& instance);

private:
    Engine::Handle<Engine::SceneObject> _poolWorldObject;
    PooledCopies _copies;
};

}
