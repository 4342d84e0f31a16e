#pragma once

#include "engine/sound/AudioSource.h"

namespace Engine {

class SoundDevice;
struct VoiceRequest;

/// Moves every playing source on once a frame, and hands what can be heard to the device. A run is silent, at next to
/// no cost, until it opens one.
class SoundSystem final : public Object {
public:
    static constexpr int CaptureSampleRate = 44100;

    [[nodiscard]] static SoundSystem& Instance();

    SoundSystem();
    ~SoundSystem() override;

    /// False, and the run stays silent, when the machine has no sound device.
    bool OpenSpeakers();
    /// Mixes into memory instead, in step with the frame clock.
    void StartCapture();
    /// What has been mixed since the last call: left and right samples in turn, from -1 to 1.
    [[nodiscard]] std::vector<float> TakeCapture();

private:
    friend class AudioListener;
    friend class AudioSource;

    /// Returns a number that names this one playing.
    std::uint64_t Add(AudioSource& source);
    void AddListener(AudioListener& listener) { _listeners.emplace_back(listener); }
    void RemoveListener(AudioListener& listener) { std::erase(_listeners, &listener); }

    void Step();
    [[nodiscard]] std::vector<VoiceRequest> RequestVoices(float seconds);
    [[nodiscard]] VoiceRequest RequestVoice(AudioSource& source, float seconds);
    [[nodiscard]] Vec3 OffsetFromListener(Vec3 position) const;

    std::vector<Handle<AudioSource>> _playing;
    std::vector<Handle<AudioListener>> _listeners;
    std::unique_ptr<SoundDevice> _device;
    std::uint64_t _lastPlayId = 0;
};

}
