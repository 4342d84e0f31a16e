#pragma once

namespace Orvo {

/// Lets a `ComponentReactiveObserver` decide for itself whether its subscriptions may still call it.
class IAliveStateProvider {
public:
    virtual ~IAliveStateProvider() = default;

    /// Not `Object::IsAlive`, which only says that the object has not been destroyed.
    [[nodiscard]] virtual bool IsMarkedAlive() const = 0;
};

}
