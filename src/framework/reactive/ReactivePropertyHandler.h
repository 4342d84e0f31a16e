#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IChangeable.h"

namespace Orvo::Reactive {

class IReactivePropertyRootObserver;

/// One subscription of a view. It ends itself at the first change that finds its root observer no longer alive.
class ReactivePropertyHandler final : public Engine::Object, public IDisposable {
public:
    /// The immediate call is made whether or not the observer is alive.
    void Bind(IReactivePropertyRootObserver& observer, const Engine::Object& view, const IChangeable& property,
        std::function<void()> action, bool callImmediately);
    void Dispose() override;

private:
    [[nodiscard]] bool Check() const;

    Engine::Handle<IReactivePropertyRootObserver> _observer;
    Engine::Handle<const Engine::Object> _view;
    Engine::Handle<const IChangeable> _observableProperty;
};

/// List cells and health bars are re-bound all the time, so their handlers are reused.
class ReactivePropertyHandlersPool {
public:
    [[nodiscard]] static Engine::Ref<ReactivePropertyHandler> Get();
    static void ReleaseAndDispose(Engine::Ref<ReactivePropertyHandler> handler);

private:
    std::vector<Engine::Ref<ReactivePropertyHandler>> _free;
};

}
