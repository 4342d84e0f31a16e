#pragma once

#include "framework/reactive/IChangeable.h"

namespace Orvo::Reactive {

class IReactivePropertyRootObserver;
class ReactivePropertyHandler;

/// One root observer's record of which view model each view is bound to, and which subscriptions it holds.
class ReactiveSubscriptionsController {
public:
    explicit ReactiveSubscriptionsController(IReactivePropertyRootObserver& observer)
        : _observer(observer)
    {
    }

    [[nodiscard]] bool HasSource(const Engine::Object* view) const;
    /// `letGo` empties the view's own reference to the source. A lent source is never disposed here.
    void RegisterSource(Engine::Ref<Engine::Object> source, const Engine::Object* view, std::function<void()> letGo,
        bool isLent = false);
    void Subscribe(const IChangeable& property, const std::type_info& valueType, const Engine::Object* view,
        std::function<void()> action, bool callImmediately);
    void Unsubscribe(const Engine::Object* view);
    void UnsubscribeAllReactive();

private:
    struct Binding {
        Engine::Handle<const Engine::Object> view;
        Engine::Ref<Engine::Object> source;
        std::function<void()> letGo;
        std::vector<Engine::Ref<ReactivePropertyHandler>> handlers;
        bool isLent = false;
    };

    Binding& BindingOf(const Engine::Object* view);
    void LetGoAtEndOfFrame(Binding& binding);

    IReactivePropertyRootObserver& _observer;
    std::vector<Binding> _bindings;
};

}
