#pragma once

#include "engine/Engine.h"
#include "framework/IDisposable.h"

namespace Orvo::Reactive {

/// Disposes what is registered with it when its object is destroyed. It keeps nothing alive.
class OnDestroyDisposer final : public Engine::Component {
public:
    void RegisterDisposable(IDisposable& disposable);
    void UnregisterDisposable(const IDisposable& disposable);

private:
    void OnDestroy() override;

    std::vector<Engine::Handle<IDisposable>> _disposables;
};

}
