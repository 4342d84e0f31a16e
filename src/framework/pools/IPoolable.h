#pragma once

namespace Orvo {

/// A component that a `TypesPool` tells when it is taken and when it is released.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void MarkAlive(bool isAlive) = 0;
};

}
