#pragma once

#include "engine/core/Time.h"

namespace Orvo {

/// A value that is good for some seconds of the scaled clock.
template <class T>
class TimeLimited {
public:
    TimeLimited(T value, float lifetime)
        : _value(std::move(value))
        , _lifetimeEnd(Engine::Time::Now() + lifetime)
    {
    }

    [[nodiscard]] const T& Value() const { return _value; }
    [[nodiscard]] bool IsAlive() const { return Engine::Time::Now() < _lifetimeEnd; }

private:
    T _value;
    float _lifetimeEnd;
};

}
