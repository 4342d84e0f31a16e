#pragma once

#include "ui-core/windows/EntityLifecycle.h"
#include "ui-core/windows/FlatLayer.h"
#include "ui-core/windows/Strategies.h"

namespace Orvo::UICore {

/// Shows and hides the entities of flat layers, at once and without a queue. They sort as their templates say.
class FlatLayerController {
public:
    explicit FlatLayerController(const EntityLifecycle& lifecycle)
        : _lifecycle(lifecycle)
    {
    }

    /// Null when the pool has no such entity.
    UIEntity* Show(
        FlatLayer& layer, FlatShowStrategy strategy, TypeFilter type, const OnCreated<UIEntity>& onCreated = {}) const;
    /// The entity leaves the layer when its hide transition ends. Does nothing for one that is not in it.
    void Hide(FlatLayer& layer, UIEntity& entity) const;
    void HideAllOfType(FlatLayer& layer, TypeFilter type) const;
    void HideAll(FlatLayer& layer) const;

private:
    const EntityLifecycle& _lifecycle;
};

}
