/*
 * Turns the mixer's settings into the plain gains and cut-offs that playback needs. Describe reads
 * parameters, groups and the room, and AfterRead then links the groups to their parents and checks
 * the names they use. MixOf and Reverb work out their results from the current parameters at each
 * call, so a Set takes effect the next time they are asked.
 */
#include "engine/sound/AudioMixer.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"

namespace Engine {

namespace {

/// What is left of the echo's highs or lows behind a filter that is mixed in fully.
constexpr float FilteredGain = 0.35f;

// 0 dB gives 1 and -20 dB gives 0.1. At the silent level the result is exactly 0, where the
// formula would still leave 0.0001.
float DecibelsToGain(float decibels)
{
    return decibels <= AudioMixer::SilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

// A template so that Get can pass the map as const and Set can write through the result.
template <class Parameters>
auto& ParameterIn(Parameters& parameters, std::string_view name)
{
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        throw ContentError(fmt::format("the mixer has no parameter \"{}\"", name));
    }
    return found->second;
}

}

MixerGroup MixerGroup::Named(std::string_view name)
{
    return {AudioMixer::Instance().IndexOf(name)};
}

void Codec<MixerGroup>::Read(MixerGroup& group, const Json& json, Reader& reader)
{
    ReadAt(reader, [&] { group = MixerGroup::Named(json.AsString()); });
}

AudioMixer& AudioMixer::Instance()
{
    return PerRun<AudioMixer>::Get();
}

AudioMixer::AudioMixer()
{
    Content::Read("settings/audio/mixer", *this);
}

float AudioMixer::Get(std::string_view parameter) const
{
    return ParameterIn(_parameters, parameter);
}

void AudioMixer::Set(std::string_view parameter, float value)
{
    ParameterIn(_parameters, parameter) = value;
}

// Works from the root down: gains multiply, the lowest cut-off wins, and a group reverberates if
// it or an ancestor does. The recursion ends because AfterRead makes sure that a parent has a
// smaller index than its child.
GroupMix AudioMixer::MixOf(MixerGroup group) const
{
    const Group& own = _groups.at(group.index);
    GroupMix mix = own.parentIndex < 0 ? GroupMix{} : MixOf({own.parentIndex});
    mix.gain *= GainOf(own.level, own.volumes);
    mix.reverberates |= own.reverberates;
    if (!own.lowPass.empty()) {
        mix.cutoff = std::min(mix.cutoff, Get(own.lowPass));
    }
    return mix;
}

ReverbMix AudioMixer::Reverb() const
{
    return {GainOf(_room.level, _room.volumes), GainBehindFilter(_room.highCut), GainBehindFilter(_room.lowCut),
        _room.decaySeconds};
}

void AudioMixer::Describe(Fields& fields)
{
    fields.Add("parameters", _parameters);
    fields.Add("groups", _groups);
    fields.Optional("reverb", _room);
}

void AudioMixer::AfterRead()
{
    for (int index = 0; index < std::ssize(_groups); ++index) {
        Group& group = _groups[index];
        // The first group is the root, whatever parent it names.
        group.parentIndex = index == 0 ? -1 : IndexOf(group.parent);
        // Catches a group that is its own parent, too. Parents are thus linked before MixOf climbs
        // through them below.
        if (group.parentIndex >= index) {
            throw ContentError(fmt::format("the group \"{}\" must come after its parent", group.name));
        }
        // Finds a misspelt parameter now, and not when a sound first plays there.
        std::ignore = MixOf({index});
    }
    // Looks up the room's parameters now, for the same reason.
    std::ignore = Reverb();
}

int AudioMixer::IndexOf(std::string_view group) const
{
    const auto found = std::ranges::find(_groups, group, &Group::name);
    if (found == _groups.end()) {
        throw ContentError(fmt::format("the mixer has no group \"{}\"", group));
    }
    return static_cast<int>(found - _groups.begin());
}

// Multiplying gains adds decibels: a level of -10 and a volume of -10 give 0.1, the same as -20
// dB. One silent volume makes the whole product 0.
float AudioMixer::GainOf(float level, const std::vector<std::string>& volumes) const
{
    float gain = DecibelsToGain(level);
    for (const std::string& volume : volumes) {
        gain *= DecibelsToGain(Get(volume));
    }
    return gain;
}

// The parameter says how much of the filter is mixed in. At 0 dB the result is 0.35, at -20 dB it
// is 1 - 0.65 * 0.1 = 0.935, and at the silent level it is 1, as without a filter.
float AudioMixer::GainBehindFilter(const std::string& wetParameter) const
{
    return wetParameter.empty() ? 1.0f : Lerp(1.0f, FilteredGain, DecibelsToGain(Get(wetParameter)));
}

void AudioMixer::Group::Describe(Fields& fields)
{
    fields.Add("name", name);
    fields.Optional("parent", parent);
    fields.Optional("level", level);
    fields.Optional("volumes", volumes);
    fields.Optional("lowPass", lowPass);
    fields.Optional("reverberates", reverberates);
}

void AudioMixer::Room::Describe(Fields& fields)
{
    fields.Add("level", level);
    fields.Optional("volumes", volumes);
    fields.Optional("highCut", highCut);
    fields.Optional("lowCut", lowCut);
    fields.Optional("decaySeconds", decaySeconds).AtLeast(0.1).AtMost(20.0);
}

}
