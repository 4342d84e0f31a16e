/*
 * Keeps a stack of playing clips, oldest first, and blends them into a pose. `Start` puts a clip
 * on top; `Advance` moves all of them on, gathers the events of the top one and drops those that
 * are covered; `LayOver` mixes from the bottom up. The lowest entry is at full weight, as it has
 * nothing to fade in from, and both the dropping and the mixing build on that.
 */
#include "engine/animation/ClipBlender.h"

#include "engine/animation/Ease.h"

namespace Engine {

namespace {

BonePose Blend(const BonePose& from, const BonePose& to, float share)
{
    return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
        Lerp(from.scale, to.scale, share)};
}

}

float ClipBlender::Playback::Weight() const
{
    // Testing the age first also keeps a fade of 0 from dividing by zero. At 0.1 of 0.2 seconds
    // the weight is 0.5.
    return age >= fadeSeconds ? 1.0f : Evaluate(Ease::InOutSine, age / fadeSeconds);
}

void ClipBlender::Start(std::string name, const Skeleton::BoundClip* clip, float fadeSeconds)
{
    _playbacks.push_back({std::move(name), clip, _playbacks.empty() ? 0.0f : fadeSeconds});
    _hasEnded = false;
}

void ClipBlender::Rebind(const std::function<const Skeleton::BoundClip*(const std::string&)>& findClip)
{
    for (Playback& playback : _playbacks) {
        if (const Skeleton::BoundClip* bound = findClip(playback.name); bound != playback.bound) {
            // Being 0.5 seconds into a 2 second clip is a share of 0.25, which becomes 1 second in
            // a 4 second one.
            const float share = InverseLerp(0.0f, playback.Length(), playback.time);
            playback.bound = bound;
            playback.time = share * playback.Length();
        }
    }
}

void ClipBlender::Advance(float seconds, float speed, std::vector<std::string>& events)
{
    if (_playbacks.empty()) {
        return;
    }
    Playback& current = _playbacks.back();
    current.speed = speed;
    const float reached = current.time + seconds * speed;
    // A clip resting at its end would otherwise report the events there again in each step.
    if (current.IsLooping() || !_hasEnded) {
        CollectEvents(current.time, reached, events);
    }
    _hasEnded = reached >= current.Length();

    for (Playback& playback : _playbacks) {
        const float time = playback.time + seconds * playback.speed;
        playback.time = playback.IsLooping() ? std::fmod(time, playback.Length()) : std::min(time, playback.Length());
        playback.age += seconds;
    }
    // What lies under a clip that has fully faded in can't be seen any more.
    const auto opaque = std::find_if(
        _playbacks.rbegin(), _playbacks.rend(), [](const Playback& playback) { return playback.Weight() == 1.0f; });
    // `base()` stands one past the clip found, so stepping back keeps that clip and erases just
    // the older ones.
    _playbacks.erase(_playbacks.begin(), std::prev(opaque.base()));
}

void ClipBlender::CollectEvents(float from, float to, std::vector<std::string>& events) const
{
    const Playback& current = _playbacks.back();
    // A fast clip may come round more than once in a slow frame.
    for (; current.bound; from = 0.0f, to -= current.Length()) {
        // An event exactly at `to` is left for the next step, except at the clip's end, where it
        // counts now. With a length of 1, a loop going from 0.75 to 2.25 takes the last quarter,
        // then the whole clip, then the events before 0.25.
        const bool reachesEnd = to >= current.Length();
        for (const ClipEvent& event : current.bound->clip->events) {
            if (event.time >= from && (event.time < to || reachesEnd)) {
                events.push_back(event.name);
            }
        }
        if (!reachesEnd || !current.IsLooping()) {
            break;
        }
    }
}

void ClipBlender::LayOver(Skeleton::Pose& pose, const std::vector<bool>& mask, const Skeleton& skeleton) const
{
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        if (!mask[bone]) {
            continue;
        }
        // Kept because the loop overwrites the bone: an entry with no clip fades towards what the
        // layers below gave, not towards a half-made blend.
        const BonePose below = pose[bone];
        for (const Playback& playback : _playbacks) {
            const BonePose own = playback.bound ? skeleton.Sample(*playback.bound, bone, playback.time) : below;
            const float weight = playback.Weight();
            pose[bone] = weight == 1.0f ? own : Blend(pose[bone], own, weight);
        }
    }
}

std::string_view ClipBlender::CurrentName() const
{
    return _playbacks.empty() ? std::string_view() : _playbacks.back().name;
}

bool ClipBlender::IsLooping() const
{
    return !_playbacks.empty() && _playbacks.back().IsLooping();
}

bool ClipBlender::IsSettled() const
{
    return _playbacks.empty() || (_playbacks.size() == 1 && _hasEnded && !IsLooping());
}

}
