#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioMixer.h"
#include "engine/sound/Spatial.h"

namespace Engine {

/// Plays one clip at a time, from its object's place.
///
/// Playback follows the unscaled frame clock whether or not anything is heard, so the game goes the same way with and
/// without a sound card. Any number of sources may play; the most important of them get the device's voices.
class AudioSource final : public Component {
public:
    static constexpr int DefaultPriority = 128;

    void Describe(Fields& fields) override;

    /// From the start of the clip. Does nothing without a clip, or while the source is not active and enabled.
    void Play() { PlayDelayed(0.0f); }
    /// The source counts as playing while it waits.
    void PlayDelayed(float seconds);
    /// Unlike `Stop`, keeps the position.
    void Pause() { _isPlaying = false; }
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the clip.
    [[nodiscard]] float PlaybackPosition() const { return static_cast<float>(_position); }

    [[nodiscard]] const Asset<AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(Asset<AudioClip> clip);
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    [[nodiscard]] float Pitch() const { return _pitch; }
    /// The sign is ignored: nothing plays backwards.
    void SetPitch(float pitch) { _pitch = std::abs(pitch); }
    void SetLoop(bool loop) { _loop = loop; }
    /// When voices run out, a lower number wins.
    void SetPriority(int priority) { _priority = priority; }
    void SetGroup(MixerGroup group) { _group = group; }
    void SetSpatial(Spatial spatial) { _spatial = std::move(spatial); }

private:
    friend class SoundSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds);

    Asset<AudioClip> _clip;
    MixerGroup _group;
    Spatial _spatial;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    int _priority = DefaultPriority;
    bool _loop = false;
    bool _playOnEnable = false;

    bool _isPlaying = false;
    /// Started in this frame, whose time had passed by then.
    bool _isFresh = false;
    std::uint64_t _playId = 0;
    double _position = 0.0;
    float _delay = 0.0f;
    std::optional<float> _lastDistance;
};

/// The ears. The one that was enabled last hears the game; with none, they are at the world's origin.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}
