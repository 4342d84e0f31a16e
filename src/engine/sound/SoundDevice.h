#pragma once

#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioMixer.h"

namespace Engine {

/// One sound as it should be heard right now.
struct VoiceRequest {
    /// The same in every frame for as long as one playing lasts.
    std::uint64_t playId = 0;
    const AudioClip* clip = nullptr;
    /// Where to start, in seconds, if it has no voice yet.
    double position = 0.0;
    bool loop = false;
    int priority = 0;
    float pitch = 1.0f;
    float pan = 0.0f;
    GroupMix mix;
};

/// The adapter for OpenAL. It is told every frame what should sound, and works out what to start and stop.
class SoundDevice {
public:
    static constexpr std::size_t VoiceCount = 32;

    /// Both are empty when there is no such device.
    [[nodiscard]] static std::unique_ptr<SoundDevice> OpenSpeakers();
    [[nodiscard]] static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

    virtual ~SoundDevice() = default;

    /// Takes at most `VoiceCount` requests.
    virtual void Play(const std::vector<VoiceRequest>& requests) = 0;
    virtual void SetReverb(const ReverbMix& reverb) = 0;
    virtual void SetSuspended(bool isSuspended) = 0;
    /// A loopback device mixes this much more; speakers keep their own time.
    virtual void Capture(float seconds) = 0;
    [[nodiscard]] virtual std::vector<float> TakeCapture() = 0;
};

}
