#pragma once

#include "ui-core/windows/ShowRequest.h"

namespace Orvo::UICore {

class UIPoolSimple;

/// The steps between the pool and the screen that stacked windows and flat panels share.
class EntityLifecycle {
public:
    EntityLifecycle(UIPoolSimple& pool, UICallbacksBridge& bridge)
        : _pool(pool)
        , _bridge(bridge)
    {
    }

    /// Takes an entity from the pool, binds it and starts its showing; null, and logged, when the pool has none.
    [[nodiscard]] UIEntity* Begin(TypeFilter type, const OnCreated<UIEntity>& onCreated) const;
    void Notify(UIEntity& entity, UIEntityNotification notification) const { entity.Notify(notification, _bridge); }
    /// Back to the pool. The caller has taken it out of its layer, and notifies `HidingCompleted` after.
    void Release(UIEntity& entity) const;

private:
    UIPoolSimple& _pool;
    UICallbacksBridge& _bridge;
};

}
