#pragma once

#include "ui-core/windows/UIEntitiesHolder.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

/// Panels or tooltips that come and go independently of each other.
class FlatLayer final : public Engine::Object {
public:
    explicit FlatLayer(UIEntitiesHolder& holder)
        : _holder(holder)
    {
    }

    [[nodiscard]] UIEntitiesHolder& EntitiesHolder() const { return *_holder; }
    /// A copy, since hiding one may remove it at once.
    [[nodiscard]] std::vector<Engine::Handle<UIEntity>> Entities() const { return _entities; }
    [[nodiscard]] bool IsEmpty() const { return _entities.empty(); }
    [[nodiscard]] bool Contains(const UIEntity& entity) const
    {
        return std::ranges::count(_entities, &entity, &Engine::Handle<UIEntity>::Get) > 0;
    }
    /// By exact type.
    [[nodiscard]] bool HasEntity(TypeFilter type) const
    {
        return std::ranges::any_of(_entities, [&](const auto& entity) { return entity && type.IsExactly(*entity); });
    }

    void Add(UIEntity& entity) { _entities.emplace_back(entity); }
    void Remove(const UIEntity& entity) { std::erase(_entities, &entity); }

private:
    Engine::Handle<UIEntitiesHolder> _holder;
    std::vector<Engine::Handle<UIEntity>> _entities;
};

}
