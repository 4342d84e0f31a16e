#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"

namespace Orvo::Reactive {

/// The base of views in the world, such as health bars. One that is `IPoolable` is unbound when it is disabled.
/// Overrides of `OnDisable` and `OnDestroy` call their base.
class ComponentReactiveObserver : public Engine::Component, public IReactivePropertyRootObserver {
public:
    /// What an `IAliveStateProvider` says; otherwise whether its own object is switched on.
    [[nodiscard]] bool IsReactivePropertyObserverAlive() const override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSourceReplacing(Engine::Object* oldSource, Engine::Object* newSource) override;
};

}
