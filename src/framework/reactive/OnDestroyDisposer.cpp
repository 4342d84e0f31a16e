#include "framework/reactive/OnDestroyDisposer.h"

namespace Orvo::Reactive {

void OnDestroyDisposer::RegisterDisposable(IDisposable& disposable)
{
    std::erase_if(_disposables, [](const auto& listed) { return !listed; });
    _disposables.emplace_back(disposable);
}

void OnDestroyDisposer::UnregisterDisposable(const IDisposable& disposable)
{
    if (const auto found = std::find(_disposables.begin(), _disposables.end(), &disposable);
        found != _disposables.end()) {
        _disposables.erase(found);
    }
}

void OnDestroyDisposer::OnDestroy()
{
    for (const auto& disposable : std::exchange(_disposables, {})) {
        if (disposable) {
            disposable->Dispose();
        }
    }
}

}
