/*
 * Finds and removes windows in the stack by depth, identity or type.
 */
#include "ui-core/windows/HierarchicalLayer.h"

namespace Orvo::UICore {

UIEntity* HierarchicalLayer::TryGetWithDepth(int depth) const
{
    // An empty stack has depth 0, so `GetLeaf` asks for -1 and gets null here.
    return depth >= 0 && depth < GetDepth() ? _entities[depth].Get() : nullptr;
}

int HierarchicalLayer::DepthOf(const UIEntity* entity) const
{
    const auto found = std::ranges::find(_entities, entity, &Engine::Handle<UIEntity>::Get);
    return found == _entities.end() ? -1 : static_cast<int>(found - _entities.begin());
}

UIEntity* HierarchicalLayer::FindNode(TypeFilter type) const
{
    // From the leaf down, so with matches at depths 1 and 3 the one at 3 wins.
    for (int depth = GetDepth() - 1; depth >= 0; --depth) {
        if (_entities[depth] && type.matches(*_entities[depth])) {
            return _entities[depth].Get();
        }
    }
    return nullptr;
}

void HierarchicalLayer::RemoveLeaf(const UIEntity& entity)
{
    if (GetLeaf() == &entity) {
        _entities.pop_back();
    }
}

void HierarchicalLayer::Remove(const UIEntity& entity)
{
    std::erase_if(_entities, [&entity](const Engine::Handle<UIEntity>& entry) { return entry.Get() == &entity; });
}

}
