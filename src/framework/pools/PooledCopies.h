#pragma once

#include "engine/Engine.h"

#include <deque>

namespace Orvo {

/// The copies of one template, in use and resting: what every pool is made of.
/// Resting copies are inactive children of the holder, and are reused in the order in which they came back.
class PooledCopies {
public:
    PooledCopies(Engine::Asset<Engine::Template> prototype, Engine::SceneObject& holder);

    [[nodiscard]] const Engine::SceneObject& Prototype() const { return _prototype->Prototype(); }
    [[nodiscard]] bool IsResting(const Engine::SceneObject& copy) const;

    void Prewarm(int count);
    /// A copy that is still inactive; a new one when none is resting.
    Engine::SceneObject& Take();

    /// The `T` of an activated copy; null, and logged, when the template has none.
    template <class T>
    T* TryTakeActive()
    {
        if (!Prototype().Find<T>()) {
            LogWrongType(typeid(T));
            return nullptr;
        }
        Engine::SceneObject& copy = Take();
        copy.SetActive(true);
        return copy.Find<T>();
    }

    /// Deactivates the copy, ends its tweens, routines and delayed calls, and puts it at the holder's origin.
    /// False when it is not one of the copies in use.
    bool TryPutBack(Engine::SceneObject& copy);
    /// The same, and it also loses its rotation and scale.
    bool TryPutBackUpright(Engine::SceneObject& copy);

    static void LogEarlyUse(const Engine::SceneObject& pool);
    static void LogForeignRelease(const Engine::SceneObject& instance, const Engine::SceneObject& pool);

private:
    void LogWrongType(const std::type_info& type) const;

    Engine::Asset<Engine::Template> _prototype;
    Engine::Handle<Engine::SceneObject> _holder;
    std::vector<Engine::Handle<Engine::SceneObject>> _active;
    std::deque<Engine::Handle<Engine::SceneObject>> _inactive;
};

}
