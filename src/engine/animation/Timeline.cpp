/*
 * Runs a set of tracks on one clock. `Play` subscribes `Step` to the animation phase; `Step` adds
 * the frame's delta and shows the tracks, and once the longest is done it ends them through
 * `Stop`. `_isPlaying` guards the ending, so tracks are put away once per `Play`.
 */
#include "engine/animation/Timeline.h"

#include <ranges>

namespace Engine {

void Timeline::Describe(Fields& fields)
{
    fields.Add("tracks", _tracks);
}

float Timeline::Duration() const
{
    float duration = 0.0f;
    for (const Ref<TimelineTrack>& track : _tracks) {
        duration = std::max(duration, track->Length());
    }
    return duration;
}

void Timeline::Play()
{
    EndTracks();
    _isPlaying = true;
    _elapsed = 0.0f;
    Frame::On(Phase::Animation).Subscribe(this, &Timeline::Step);
    for (const Ref<TimelineTrack>& track : _tracks) {
        Guarded([&] { track->Begin(Host()); });
    }
    ShowTracks();
}

void Timeline::Stop()
{
    if (_isPlaying) {
        EndTracks();
        Stopped.Raise(*this);
    }
}

void Timeline::Step()
{
    _elapsed += Time::Delta();
    ShowTracks();
    if (_elapsed >= Duration()) {
        Guarded([this] { Stop(); });
    }
}

// Each track is guarded alone: whatever goes wrong in one, the timeline must end and give the game back to the player.
void Timeline::ShowTracks()
{
    for (const Ref<TimelineTrack>& track : _tracks) {
        // Asked again for each track, because showing one may stop the timeline.
        if (_isPlaying) {
            Guarded([&] { track->Show(_elapsed); });
        }
    }
}

void Timeline::EndTracks()
{
    if (!std::exchange(_isPlaying, false)) {
        return;
    }
    Frame::On(Phase::Animation).Unsubscribe(this);
    // Backwards, so that where two tracks changed one object, the earlier track's older state is
    // restored last.
    for (const Ref<TimelineTrack>& track : _tracks | std::views::reverse) {
        Guarded([&] { track->End(); });
    }
}

}
