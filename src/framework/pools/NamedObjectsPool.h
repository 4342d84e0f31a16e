#pragma once

#include "framework/pools/PooledCopies.h"

namespace Orvo {

/// Reuses the copies of several templates, each known by the name of its top object.
class NamedObjectsPool final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] const std::vector<Engine::Asset<Engine::Template>>& Prototypes() const { return _templates; }
    void Init(const std::map<std::string, int>& prewarmCountByObjectName);

    /// An active copy; null, and logged, before `Init`, for an unknown key or when the template has no `T`.
    template <class T>
    [[nodiscard]] T* TryGet(std::string_view key)
    {
        PooledCopies* copies = CopiesNamed(key);
        return copies ? copies->TryTakeActive<T>() : nullptr;
    }

    /// A copy is found by its name, so it must not be renamed. Does nothing once the pool or the copy is destroyed.
    void Release(Engine::Component& instance);

private:
    [[nodiscard]] PooledCopies* CopiesNamed(std::string_view key);

    std::vector<Engine::Asset<Engine::Template>> _templates;
    std::map<std::string, PooledCopies, std::less<>> _copiesByName;
    bool _isInitialized = false;
};

}
