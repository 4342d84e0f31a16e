#pragma once

#include "ui-core/windows/UIEntitiesHolder.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

/// A stack of windows. An entity's depth is its index: 0 is the root, and the last is the leaf.
class HierarchicalLayer final : public Engine::Object {
public:
    explicit HierarchicalLayer(UIEntitiesHolder& holder)
        : _holder(holder)
    {
    }

    [[nodiscard]] UIEntitiesHolder& EntitiesHolder() const { return *_holder; }
    [[nodiscard]] const std::vector<Engine::Handle<UIEntity>>& Hierarchy() const { return _entities; }
    [[nodiscard]] int GetDepth() const { return static_cast<int>(_entities.size()); }
    [[nodiscard]] UIEntity* GetLeaf() const { return TryGetWithDepth(GetDepth() - 1); }
    [[nodiscard]] UIEntity* TryGetWithDepth(int depth) const;
    /// -1 when it is not in the stack.
    [[nodiscard]] int DepthOf(const UIEntity* entity) const;
    /// The entity of that type, or of a derived one, that is nearest the top.
    [[nodiscard]] UIEntity* FindNode(TypeFilter type) const;

    void AddLeaf(UIEntity& entity) { _entities.emplace_back(entity); }
    /// Does nothing for an entity that is not the leaf.
    void RemoveLeaf(const UIEntity& entity);
    /// Takes it out wherever it is; those above it move down.
    void Remove(const UIEntity& entity);

    /// Nothing is in it, and nothing is on its way in.
    [[nodiscard]] bool IsIdle() const { return _entities.empty() && _queuedShows == 0; }
    void CountQueuedShow(int change) { _queuedShows += change; }
    /// A closed layer takes no more windows, not even those whose show is queued.
    [[nodiscard]] bool IsClosed() const { return _isClosed; }
    void Close() { _isClosed = true; }

private:
    Engine::Handle<UIEntitiesHolder> _holder;
    std::vector<Engine::Handle<UIEntity>> _entities;
    int _queuedShows = 0;
    bool _isClosed = false;
};

}
