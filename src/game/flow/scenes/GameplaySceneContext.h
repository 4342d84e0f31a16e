#pragma once

#include "game/flow/scenes/SceneContext.h"

namespace Orvo {
class NamedObjectsPool;
class SimplePool;
class TypesPool;
}

namespace Dustreach {

/// What every playable scene offers. The types are only declared here: include the ones that you use.
class GameplaySceneContext : public SceneContext {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const Handle<SimplePool>& DroppableMaterialsPool() const { return _droppableMaterialsPool; }
    [[nodiscard]] const Handle<TypesPool>& WorldSpaceUIPool() const { return _worldSpaceUIPool; }
    [[nodiscard]] const Handle<NamedObjectsPool>& VisualEffectsPool() const { return _visualEffectsPool; }

private:
    Handle<SimplePool> _droppableMaterialsPool;
    Handle<TypesPool> _worldSpaceUIPool;
    Handle<NamedObjectsPool> _visualEffectsPool;
};

}
