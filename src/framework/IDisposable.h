#pragma once

namespace Orvo {

/// Something that is told when its use is over. That may happen twice, and is not its destruction.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

}
