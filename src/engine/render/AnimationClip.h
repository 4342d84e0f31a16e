#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Where a bone is in its parent's space.
struct BonePose {
    Vec3 position{0.0f};
    Quat rotation;
    Vec3 scale{1.0f};
};

/// Values at rising times, joined by straight lines or held until the next.
template <class T>
struct Keyframes {
    std::vector<float> times;
    std::vector<T> values;
    bool isStepped = false;
};

/// What one clip does to one bone.
struct BoneTrack {
    std::string bone;
    Keyframes<Vec3> positions;
    Keyframes<Quat> rotations;
    Keyframes<Vec3> scales;

    /// What has no keys is taken from `rest`. Outside its keys a track holds the nearest.
    [[nodiscard]] BonePose Sample(float time, const BonePose& rest) const;
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
};

/// A movement of bones. It names them, so it plays on every model whose bones have those names.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool isLooping = false;
    std::vector<BoneTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

}
