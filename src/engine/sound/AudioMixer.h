#pragma once

#include "engine/core/Codecs.h"

namespace Engine {

/// One group of the mixer; in content, its name. The default is the root.
struct MixerGroup {
    int index = 0;

    /// Throws a `ContentError` for a name that the mixer doesn't have.
    [[nodiscard]] static MixerGroup Named(std::string_view name);
    bool operator==(const MixerGroup&) const = default;
};

template <>
struct Codec<MixerGroup> {
    static void Read(MixerGroup& group, const Json& json, Reader& reader);
};

/// What a group and its ancestors do to a sound.
struct GroupMix {
    float gain = 1.0f;
    /// Of the low-pass filter, in Hz.
    float cutoff = 22000.0f;
    bool reverberates = false;
};

/// The one room that every reverberating group shares. All but the time are gains.
struct ReverbMix {
    float gain = 0.0f;
    float highs = 1.0f;
    float lows = 1.0f;
    float decaySeconds = 1.0f;

    bool operator==(const ReverbMix&) const = default;
};

/// The tree of groups that every source plays through, from settings/audio/mixer.json. Levels (dB) and cut-offs (Hz)
/// are named parameters, which is all that code sees of it.
class AudioMixer final : public Object {
public:
    /// At this level and below, nothing is heard.
    static constexpr float SilentDecibels = -80.0f;

    [[nodiscard]] static AudioMixer& Instance();

    AudioMixer();

    /// Both throw for a name that is no parameter.
    [[nodiscard]] float Get(std::string_view parameter) const;
    void Set(std::string_view parameter, float value);

    [[nodiscard]] GroupMix MixOf(MixerGroup group) const;
    [[nodiscard]] ReverbMix Reverb() const;

    void Describe(Fields& fields);
    void AfterRead();

private:
    friend struct MixerGroup;

    struct Group {
        std::string name;
        std::string parent;
        float level = 0.0f;
        /// Parameters that add to the level.
        std::vector<std::string> volumes;
        std::string lowPass;
        bool reverberates = false;
        int parentIndex = -1;

        void Describe(Fields& fields);
    };

    struct Room {
        float level = SilentDecibels;
        std::vector<std::string> volumes;
        /// Parameters that mix in the filters which take the highs and the lows out of the echo.
        std::string highCut;
        std::string lowCut;
        float decaySeconds = 1.0f;

        void Describe(Fields& fields);
    };

    [[nodiscard]] int IndexOf(std::string_view group) const;
    [[nodiscard]] float GainOf(float level, const std::vector<std::string>& volumes) const;
    [[nodiscard]] float GainBehindFilter(const std::string& wetParameter) const;

    std::map<std::string, float, std::less<>> _parameters;
    std::vector<Group> _groups;
    Room _room;
};

}
