#pragma once

namespace Orvo {

class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;

    /// From 0 to 1.
    [[nodiscard]] virtual float GetProgress() const = 0;
};

}
