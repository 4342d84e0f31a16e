#include "framework/reactive/ReactivePropertyHandler.h"

#include "framework/reactive/IReactivePropertyObserver.h"

namespace Orvo::Reactive {

using namespace Engine;

void ReactivePropertyHandler::Bind(IReactivePropertyRootObserver& observer, const Object& view,
    const IChangeable& property, std::function<void()> action, bool callImmediately)
{
    _observer = observer;
    _view = view;
    _observableProperty = property;

    if (callImmediately) {
        const ActivityOwner thisUse(this);
        action();
        if (!thisUse.IsCurrent() || !_observableProperty) {
            return;
        }
    }
    property.Changed.Subscribe(this, [this, action = std::move(action)] {
        if (Check()) {
            action();
        } else {
            Dispose();
        }
    });
}

void ReactivePropertyHandler::Dispose()
{
    EndSubscriptions();
    EndActivities();
    // Otherwise a property that rarely changes would keep the callbacks of every view that it has ever had.
    if (_observableProperty) {
        _observableProperty->Changed.Unsubscribe(this);
    }
    _observableProperty.Reset();
    _observer.Reset();
    _view.Reset();
}

bool ReactivePropertyHandler::Check() const
{
    return _view && _observableProperty && _observer && _observer->IsReactivePropertyObserverAlive();
}

Ref<ReactivePropertyHandler> ReactivePropertyHandlersPool::Get()
{
    auto& free = PerRun<ReactivePropertyHandlersPool>::Get()._free;
    if (free.empty()) {
        return Make<ReactivePropertyHandler>();
    }
    auto handler = std::move(free.back());
    free.pop_back();
    return handler;
}

void ReactivePropertyHandlersPool::ReleaseAndDispose(Ref<ReactivePropertyHandler> handler)
{
    handler->Dispose();
    PerRun<ReactivePropertyHandlersPool>::Get()._free.push_back(std::move(handler));
}

}
