/*
 * Turns clip scripts into poses at evenly spaced times. SampleClips reads a script and hands it to
 * a Sampler, which first gathers the channels that its keys and sways touch. For each frame PoseAt
 * applies turns, moves and scales to the rest pose, and only then the reaches, which build on the
 * joints as posed so far. A channel's value is the curve through the keys plus the sways on it.
 */
#include "bake/models/Clip.h"

#include "bake/models/ClipScript.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <set>

namespace Bake {

namespace {

using Kind = Channel::Kind;
using Ease = ClipScript::Ease;

constexpr float FramesPerSecond = 30.0f;

/// The speed through a key between two stretches. It never overshoots, so a pose that is held stays still.
vec3 SpeedBetween(vec3 before, vec3 after)
{
    // The harmonic mean on each axis: 1 and 3 give 1.5. Where one side is 0 or the two run in
    // opposite directions the speed is 0, so a peak stays at its key.
    vec3 speed(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        if (before[axis] * after[axis] > 0.0f) {
            speed[axis] = 2.0f * before[axis] * after[axis] / (before[axis] + after[axis]);
        }
    }
    return speed;
}

class Sampler {
public:
    Sampler(ClipScript script, const Skeleton& skeleton)
        : _script(std::move(script))
        , _skeleton(skeleton)
    {
        const auto addChannels = [this](const ChannelValues& values) {
            std::ranges::for_each(values, [this](const auto& entry) { _channels.insert(entry.first); });
        };
        std::ranges::for_each(_script.keys, addChannels, &ClipScript::Key::values);
        std::ranges::for_each(_script.sways, addChannels, &ClipScript::Sway::amplitudes);
    }

    [[nodiscard]] Clip Sample(const std::string& name) const
    {
        // At least one frame long, so that the division by steps below never meets a 0.
        Clip clip{name, std::max(_script.length, 1.0f / FramesPerSecond), _script.loops, _script.events, {}};
        // A length of 1.02 gives 30.6, so 31 steps and 32 frames, with the last one right on the
        // end.
        const float steps = std::round(clip.length * FramesPerSecond);
        for (float step = 0.0f; step <= steps; ++step) {
            clip.frames.push_back(PoseAt(clip.length * step / steps));
        }
        return clip;
    }

private:
    [[nodiscard]] Pose PoseAt(float time) const
    {
        Pose pose = _skeleton.Rest();
        for (const Channel& channel : _channels) {
            Placement& placement = pose[channel.joint];
            // Turns and moves come on top of the rest pose, but a scale replaces the one at rest.
            if (channel.kind == Kind::Turn) {
                placement.rotation *= EulerRotation(ValueAt(channel, time));
            } else if (channel.kind == Kind::Move) {
                placement.position += ValueAt(channel, time);
            } else if (channel.kind == Kind::Scale) {
                placement.scale = ValueAt(channel, time);
            }
        }
        // A hand that holds on to what the other one carries has to come after it.
        for (const bool isFollower : {false, true}) {
            for (const auto& [joint, origin] : _script.reachOrigins) {
                // If HandL reaches from HandR and HandR from Chest, HandR goes in the first pass
                // and HandL in the second.
                if (isFollower == (origin && _script.reachOrigins.contains(*origin))) {
                    Reach(pose, joint, origin, time);
                }
            }
        }
        return pose;
    }

    void Reach(Pose& pose, std::size_t joint, std::optional<std::size_t> origin, float time) const
    {
        const Placement target{
            ValueAt({joint, Kind::Reach}, time), EulerRotation(ValueAt({joint, Kind::Facing}, time))};
        // The origin is taken from the pose as it is now, not at rest, so the target moves along
        // with it.
        _skeleton.Reach(pose, joint, origin ? _skeleton.InModel(pose, *origin) * target : target,
            _channels.contains({joint, Kind::Facing}));
    }

    [[nodiscard]] vec3 ValueAt(const Channel& channel, float time) const
    {
        vec3 value = KeyedValueAt(channel, time);
        for (const auto& sway : _script.sways) {
            if (const auto amplitude = sway.amplitudes.find(channel); amplitude != sway.amplitudes.end()) {
                // Cycles are counted over the whole clip: a quarter of the way through, 3 cycles
                // make 0.75 turns, a sine of -1. The lower bound avoids a division by a length of
                // 0.
                const float turns = time / std::max(_script.length, 1e-3f) * sway.cycles + sway.phase;
                value += amplitude->second * std::sin(turns * glm::two_pi<float>());
            }
        }
        return value;
    }

    [[nodiscard]] vec3 KeyedValueAt(const Channel& channel, float time) const
    {
        const auto& keys = _script.keys;
        // The first key later than the time ends the stretch, and its ease shapes the way into it.
        // Outside the keys, the nearest one is held. The script reader gives at least one key and
        // strictly rising times, so span is never 0.
        const auto next =
            static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &ClipScript::Key::time) - keys.begin());
        if (next == 0 || next == keys.size()) {
            return KeyValue(channel, next == 0 ? 0 : next - 1);
        }
        const vec3 from = KeyValue(channel, next - 1);
        const vec3 to = KeyValue(channel, next);
        const float span = keys[next].time - keys[next - 1].time;
        const float share = (time - keys[next - 1].time) / span;
        switch (keys[next].ease) {
        case Ease::In: return mix(from, to, share * share);
        case Ease::Out: return mix(from, to, share * (2.0f - share));
        case Ease::Linear: return mix(from, to, share);
        case Ease::Snap: return from;
        case Ease::Flow: break;
        }
        // Speeds are per second, while hermite works on a share from 0 to 1, hence the factor
        // span.
        return glm::hermite(from, SpeedAt(channel, next - 1) * span, to, SpeedAt(channel, next) * span, share);
    }

    [[nodiscard]] vec3 SpeedAt(const Channel& channel, std::size_t key) const
    {
        const std::size_t last = _script.keys.size() - 1;
        const auto speedInto = [&](std::size_t end) {
            return (KeyValue(channel, end) - KeyValue(channel, end - 1))
                / (_script.keys[end].time - _script.keys[end - 1].time);
        };
        if (key == 0 || key == last) {
            // A loop runs on from its last key into its first, so both ends get the same speed and
            // the seam shows no jerk. With a single key KeyedValueAt returns before it gets here,
            // so key 1 exists.
            return _script.loops ? SpeedBetween(speedInto(last), speedInto(1)) : vec3(0.0f);
        }
        return SpeedBetween(speedInto(key), speedInto(key + 1));
    }

    [[nodiscard]] vec3 KeyValue(const Channel& channel, std::size_t key) const
    {
        const ChannelValues& values = _script.keys[key].values;
        const auto found = values.find(channel);
        // A channel that the key leaves out has its rest value, not that of the key before;
        // carrying values on is the script reader's work.
        return found != values.end() ? found->second : RestValue(channel);
    }

    [[nodiscard]] vec3 RestValue(const Channel& channel) const
    {
        if (channel.kind != Kind::Reach) {
            return vec3(channel.kind == Kind::Scale ? 1.0f : 0.0f);
        }
        const auto origin = _script.reachOrigins.at(channel.joint);
        const Placement from = origin ? _skeleton.InModel(_skeleton.Rest(), *origin) : Placement();
        // The joint's rest place as seen from the origin: a joint at (0.5, 1, 0) and an unturned
        // origin at (0, 1, 0) give (0.5, 0, 0).
        return inverse(from.rotation) * (_skeleton.InModel(_skeleton.Rest(), channel.joint).position - from.position);
    }

    ClipScript _script;
    const Skeleton& _skeleton;
    std::set<Channel> _channels;
};

}

void ClipSources::Add(const Recipe& recipe)
{
    for (const auto& [name, line] : recipe.poses) {
        // Keeps addresses into the recipe, which therefore must outlive these sources.
        poses[name] = &line;
    }
    for (const auto& [name, lines] : recipe.clips) {
        clips[name] = &lines;
    }
}

std::vector<Clip> SampleClips(const ClipSources& sources, const Skeleton& skeleton, const Scope& scope)
{
    std::vector<Clip> clips;
    for (const auto& [name, lines] : sources.clips) {
        // A skipped script is not read here, so a mistake in it shows only through a clip that is
        // like it.
        if (!name.starts_with('_')) {
            clips.push_back(Sampler(ReadClipScript(*lines, sources, skeleton, scope), skeleton).Sample(name));
        }
    }
    return clips;
}

}
