#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <vector>

namespace Orvo {

/// Notices when values arrive in a given order, each soon enough after the one before.
template <class T>
class Sequence {
public:
    explicit Sequence(std::vector<T> values)
        : _values(std::move(values))
    {
    }

    Engine::Event<> FullyMatched;

    /// In unscaled seconds. While it is 0, only values within one frame follow each other.
    void SetMaxTimeBetweenChecks(float time) { _maxTimeBetweenChecks = time; }
    void Reset() { _index = 0; }

    /// True when this value completes the sequence. A wrong value starts it over, and doesn't count as its first.
    bool TryMatch(const T& value)
    {
        const float now = Engine::Time::UnscaledNow();
        if (now - std::exchange(_previousCheckTime, now) > _maxTimeBetweenChecks) {
            Reset();
        }
        _index = _values.at(_index) == value ? _index + 1 : 0;
        if (_index < _values.size()) {
            return false;
        }
        FullyMatched.Raise();
        Reset();
        return true;
    }

private:
    std::vector<T> _values;
    std::size_t _index = 0;
    float _maxTimeBetweenChecks = 0.0f;
    float _previousCheckTime = 0.0f;
};

}
