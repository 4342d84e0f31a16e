#pragma once

#include "framework/pools/PooledCopies.h"

namespace Orvo {

/// Reuses the copies of one template: `"SimplePool": "templates/pickup"`.
class SimplePool final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Every call makes that many more copies.
    void Init(int itemsCountToPrewarm);
    [[nodiscard]] bool IsInitialized() const { return _copies.has_value(); }

    /// An active copy; null, and logged, before `Init` or when the template has no `T`.
    template <class T>
    [[nodiscard]] T* TryGet()
    {
        if (!_copies) {
            PooledCopies::LogEarlyUse(Host());
            return nullptr;
        }
        return _copies->TryTakeActive<T>();
    }

    /// Does nothing once the pool is destroyed.
    void Release(Engine::Component& instance);

private:
    Engine::Asset<Engine::Template> _template;
    std::optional<PooledCopies> _copies;
};

}
