#pragma once

#include "engine/Engine.h"

namespace Engine {

/// One thread of a timeline. Derive from it (usually through `KeyedTrack`) and register the type; content then names
/// it as a track's "type".
class TimelineTrack : public Object {
public:
    virtual void Describe(Fields&) {}
    /// May check the fields, and throw a `ContentError`.
    virtual void AfterRead() {}
    /// The time of its last key.
    [[nodiscard]] virtual float Length() const = 0;

    /// `stage` is the timeline's object, in whose space places are written.
    virtual void Begin(SceneObject& stage) = 0;
    /// Time only rises between `Begin` and `End`.
    virtual void Show(float time) = 0;
    /// The timeline is over, or was stopped early.
    virtual void End() {}
};

/// A cinematic: tracks played together on the scaled clock, until the last key of the longest. It plays whether or not
/// its object is active. docs/animation.md has the format.
class Timeline final : public Component {
public:
    /// Raised at its end, and by `Stop` before that returns. The tracks have been put away by then.
    Event<Timeline&> Stopped;

    /// From the start, whose keys show at once. If it is already playing it begins again, without `Stopped`.
    void Play();
    /// Does nothing unless it is playing.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] float Elapsed() const { return _elapsed; }
    [[nodiscard]] float Duration() const;

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override { EndTracks(); }
    void Step();
    void ShowTracks();
    void EndTracks();

    std::vector<Ref<TimelineTrack>> _tracks;
    float _elapsed = 0.0f;
    bool _isPlaying = false;
};

}
