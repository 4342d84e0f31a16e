/*
 * Keeps each source's playback state and moves its position on with time, without asking a device.
 * Playing registers the source with the SoundSystem, and listeners register and leave as they are
 * enabled and disabled.
 */
#include "engine/sound/AudioSource.h"

#include "engine/sound/SoundSystem.h"

namespace Engine {

void AudioSource::Describe(Fields& fields)
{
    fields.Optional("clip", _clip);
    fields.Optional("group", _group);
    fields.Optional("volume", _volume).AtLeast(0.0).AtMost(1.0);
    fields.Optional("pitch", _pitch).AtLeast(0.0);
    fields.Optional("loop", _loop);
    fields.Optional("priority", _priority);
    fields.Optional("spatial", _spatial);
    fields.Optional("playOnEnable", _playOnEnable);
}

void AudioSource::PlayDelayed(float seconds)
{
    // By the switches, because a sibling's `OnEnable` may come before this component's own.
    if (!_clip || !IsEnabled() || !Host().IsActiveInHierarchy()) {
        return;
    }
    _isPlaying = true;
    _isFresh = true;
    _position = 0.0;
    _delay = seconds;
    _lastDistance.reset();
    _playId = SoundSystem::Instance().Add(*this);
}

void AudioSource::Stop()
{
    _isPlaying = false;
    _position = 0.0;
}

void AudioSource::SetClip(Asset<AudioClip> clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::OnEnable()
{
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::Advance(float seconds)
{
    // The exchange comes first, so the fresh mark is cleared even if the source was stopped in
    // between.
    if (std::exchange(_isFresh, false) || !_isPlaying) {
        return;
    }
    // A delay ends on a frame, so that the voice starts with the clip's first sample.
    if (_delay > 0.0f) {
        // With frames of 0.02 seconds, a delay of 0.05 is used up on the third, and the position
        // first moves on the fourth.
        _delay -= seconds;
        return;
    }
    _position += seconds * _pitch;
    if (_loop) {
        // Keeps what ran past the end: in a clip of 3 seconds, 3.2 becomes 0.2.
        _position = std::fmod(_position, _clip->Length());
    } else if (_position >= _clip->Length()) {
        Stop();
    }
}

void AudioListener::OnEnable()
{
    SoundSystem::Instance().AddListener(*this);
}

void AudioListener::OnDisable()
{
    // Uses Find and allows for null, since there may be no sound system left to leave.
    if (SoundSystem* system = PerRun<SoundSystem>::Find()) {
        system->RemoveListener(*this);
    }
}

}
