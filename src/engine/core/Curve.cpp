/*
 * Evaluates a cubic between the two keys around a time, with slopes derived from the neighbouring
 * keys.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

namespace {

float Slope(Curve::Key from, Curve::Key to)
{
    // Keys that share a time would divide by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}

float Curve::Evaluate(float time) const
{
    // Finds the first key strictly later than `time`, so the span below is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return _keys.empty() ? 0.0f : next->value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    const std::size_t index = next - _keys.begin();
    const Key from = _keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // For keys (0, 0) and (1, 1) at 0.25 this is 0.15625 + 0.09375 = 0.25, a straight line.
    return from.value + (next->value - from.value) * t * t * (3.0f - 2.0f * t)
        + span * t * rest * (SlopeAt(index - 1) * rest - SlopeAt(index) * t);
}

// The harmonic mean of the slopes on both sides is what keeps a cubic from overshooting its keys.
float Curve::SlopeAt(std::size_t index) const
{
    // Needs two keys; `Evaluate` has returned before this with fewer.
    if (index == 0) {
        return Slope(_keys[0], _keys[1]);
    }
    const float before = Slope(_keys[index - 1], _keys[index]);
    if (index + 1 == _keys.size()) {
        return before;
    }
    const float after = Slope(_keys[index], _keys[index + 1]);
    // Slopes 1 and 3 give 1.5; opposite signs give 0, which levels the curve at a peak.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

}
