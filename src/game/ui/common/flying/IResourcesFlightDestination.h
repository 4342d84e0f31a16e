#pragma once

#include "game/items/ItemId.h"

namespace Engine {
class RectTransform;
}

namespace Dustreach {

/// Somewhere on the screen that flying icons land. It is implemented by an `Engine::Object`.
class IResourcesFlightDestination {
public:
    virtual ~IResourcesFlightDestination() = default;

    /// Null when it has no place for that item.
    [[nodiscard]] virtual Engine::RectTransform* GetDestination(ItemId id) = 0;
};

/// One that slides in while icons are on their way.
class IDynamicResourcesFlightDestination : public IResourcesFlightDestination {
public:
    virtual void StartAppear() = 0;
    virtual void KillAppear() = 0;
};

/// The window that holds the player's counters.
class IResourcesFlightDestinationProvider {
public:
    virtual ~IResourcesFlightDestinationProvider() = default;

    [[nodiscard]] virtual IResourcesFlightDestination* GetResourcesFlightDestination(ItemId id) = 0;
    /// Where icons fly behind its widgets, or in front of them; null leaves them above all windows.
    [[nodiscard]] virtual Engine::RectTransform* GetFlyingResourcesHolder(bool /*underUI*/) { return nullptr; }
};

}
