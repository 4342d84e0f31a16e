#pragma once

#include "framework/pools/IPoolable.h"
#include "framework/pools/PooledCopies.h"

#include <typeindex>

namespace Orvo {

/// Reuses the copies of several templates, each known by the exact type of its first `IPoolable` component.
class TypesPool final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] const std::vector<Engine::Asset<Engine::Template>>& Prototypes() const { return _prototypes; }
    /// With a count of 0 the pool learns none of its templates, and stays unusable.
    void Init(int itemsCountToPrewarm);

    /// An entity that is marked alive but still inactive; null, and logged, for an unknown type.
    template <std::derived_from<IPoolable> T>
    [[nodiscard]] T* Get()
    {
        return dynamic_cast<T*>(Get(typeid(T)));
    }

    /// Destroys an entity that the pool never gave out. Does nothing once the pool or the entity is destroyed.
    void Release(Engine::Component& entity);

private:
    [[nodiscard]] IPoolable* Get(const std::type_info& type);

    std::vector<Engine::Asset<Engine::Template>> _prototypes;
    std::map<std::type_index, PooledCopies> _copiesByType;
};

}
