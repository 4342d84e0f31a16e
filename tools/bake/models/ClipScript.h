#pragma once

#include "bake/models/Clip.h"

namespace Bake {

/// One thing that a clip controls about a joint.
struct Channel {
    /// `Facing` is the second half of a reach.
    enum class Kind { Turn, Move, Scale, Reach, Facing };

    std::size_t joint;
    Kind kind;

    auto operator<=>(const Channel&) const = default;
};

using ChannelValues = std::map<Channel, vec3>;

/// A clip as it was written, with its names looked up.
struct ClipScript {
    enum class Ease { Flow, In, Out, Linear, Snap };

    struct Key {
        float time;
        Ease ease;
        ChannelValues values;
    };

    struct Sway {
        ChannelValues amplitudes;
        float cycles;
        float phase;
    };

    float length = 0.0f;
    bool loops = false;
    /// Never empty, and in the order of their times.
    std::vector<Key> keys;
    std::vector<Sway> sways;
    std::vector<ClipEvent> events;
    /// What each joint that reaches measures its target from; nothing for the model.
    std::map<std::size_t, std::optional<std::size_t>> reachOrigins;
};

ClipScript ReadClipScript(
    const std::vector<Line>& lines, const ClipSources& sources, const Skeleton& skeleton, const Scope& scope);

}
