#include "framework/reactive/ComponentReactiveObserver.h"

#include "framework/IAliveStateProvider.h"
#include "framework/pools/IPoolable.h"
#include "framework/reactive/OnDestroyDisposer.h"

namespace Orvo::Reactive {

bool ComponentReactiveObserver::IsReactivePropertyObserverAlive() const
{
    if (!IsAlive()) {
        return false;
    }
    const auto* provider = dynamic_cast<const IAliveStateProvider*>(this);
    return provider ? provider->IsMarkedAlive() : Host().IsActive();
}

void ComponentReactiveObserver::OnDisable()
{
    if (dynamic_cast<IPoolable*>(this)) {
        UnsubscribeAllReactive();
    }
}

void ComponentReactiveObserver::OnDestroy()
{
    UnsubscribeAllReactive();
}

void ComponentReactiveObserver::OnSourceReplacing(Engine::Object* oldSource, Engine::Object* newSource)
{
    auto& disposer = Host().GetOrAdd<OnDestroyDisposer>();
    if (auto* disposable = dynamic_cast<IDisposable*>(oldSource)) {
        disposer.UnregisterDisposable(*disposable);
    }
    if (auto* disposable = dynamic_cast<IDisposable*>(newSource)) {
        disposer.RegisterDisposable(*disposable);
    }
}

}
