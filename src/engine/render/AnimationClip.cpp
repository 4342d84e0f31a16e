/*
 * Samples a bone's position, rotation and scale separately at one time, each from its own keys or,
 * without any, from the rest pose.
 */
#include "engine/render/AnimationClip.h"

namespace Engine {

namespace {

template <class T>
T ValueAt(const Keyframes<T>& keys, float time, const T& fallback)
{
    if (keys.times.empty()) {
        return fallback;
    }
    // Index of the first key later than the time: with keys at 0, 1 and 2, time 1 gives 2, so a
    // stepped track already holds the key at 1.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys.times, time) - keys.times.begin());
    if (next == 0) {
        return keys.values.front();
    }
    if (next == keys.times.size() || keys.isStepped) {
        return keys.values[next - 1];
    }
    const float share = InverseLerp(keys.times[next - 1], keys.times[next], time);
    if constexpr (std::same_as<T, Quat>) {
        return Slerp(keys.values[next - 1], keys.values[next], share);
    } else {
        return Lerp(keys.values[next - 1], keys.values[next], share);
    }
}

}

BonePose BoneTrack::Sample(float time, const BonePose& rest) const
{
    return {ValueAt(positions, time, rest.position), ValueAt(rotations, time, rest.rotation),
        ValueAt(scales, time, rest.scale)};
}

}
