/*
 * Carries an entity out of the pool and through its first notifications, and later back into it;
 * placing it, playing transitions and the completed notifications are left to the callers.
 */
#include "ui-core/windows/EntityLifecycle.h"

#include "framework/OrvoLogger.h"
#include "ui-core/windows/UIPoolSimple.h"

namespace Orvo::UICore {

UIEntity* EntityLifecycle::Begin(TypeFilter type, const OnCreated<UIEntity>& onCreated) const
{
    UIEntity* entity = _pool.Get(*type.type);
    if (!entity) {
        OrvoLogger::LogError("Failed to show UIEntity {} because pool returned null.", type.Name());
        return nullptr;
    }
    Notify(*entity, UIEntityNotification::Created);
    if (onCreated) {
        // Guarded, so that `ShowingStarted` follows even when the callback throws.
        Engine::Guarded([&] { onCreated(*entity); });
    }
    Notify(*entity, UIEntityNotification::ShowingStarted);
    return entity;
}

void EntityLifecycle::Release(UIEntity& entity) const
{
    _pool.Release(entity);
    Notify(entity, UIEntityNotification::Released);
}

}
