#pragma once

#include "engine/animation/Skeleton.h"

namespace Engine {

/// The clip that one layer of an animator plays, over those that it is still fading in from.
class ClipBlender {
public:
    /// `name` is what was asked for, and `clip` what stands for it now; with no clip the layers below show through.
    void Start(std::string name, const Skeleton::BoundClip* clip, float fadeSeconds);
    /// Swaps clips in mid-play, keeping the share of each that has passed.
    void Rebind(const std::function<const Skeleton::BoundClip*(const std::string& name)>& findClip);
    /// Adds the events that the current clip passes to `events`. Clips that are fading out have none.
    void Advance(float seconds, float speed, std::vector<std::string>& events);
    void LayOver(Skeleton::Pose& pose, const std::vector<bool>& mask, const Skeleton& skeleton) const;

    [[nodiscard]] std::string_view CurrentName() const;
    [[nodiscard]] bool IsLooping() const;
    /// A looping clip has ended for the one step in which it came round.
    [[nodiscard]] bool HasEnded() const { return _hasEnded; }
    /// Nothing that it shows will change any more.
    [[nodiscard]] bool IsSettled() const;

private:
    struct Playback {
        std::string name;
        const Skeleton::BoundClip* bound;
        float fadeSeconds;
        float time = 0.0f;
        float age = 0.0f;
        float speed = 1.0f;

        [[nodiscard]] float Length() const { return bound ? bound->clip->length : 0.0f; }
        [[nodiscard]] bool IsLooping() const { return Length() > 0.0f && bound->clip->isLooping; }
        [[nodiscard]] float Weight() const;
    };

    void CollectEvents(float from, float to, std::vector<std::string>& events) const;

    /// Oldest first.
    std::vector<Playback> _playbacks;
    bool _hasEnded = false;
};

}
