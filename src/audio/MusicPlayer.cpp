/*
 * Changes music by preparing the new track on the idle source and running a routine that moves the
 * volume from one source to the other. `ApplyMusic` starts either `Crossfade` or `SlowChange`;
 * both use `Fade` and end by swapping the two handles, so `_activeSource` is again the audible
 * one. Cinematic music has its own source and takes no part in this.
 */
#include "audio/MusicPlayer.h"

#include "audio/Sounds.h"

namespace VarnekAudio {

using namespace Engine;

void MusicPlayer::Describe(Fields& fields)
{
    fields.Optional("musicEnabled", _musicEnabled);
    fields.Add("sourceA", _activeSource);
    fields.Add("sourceB", _nextSource);
    fields.Optional("cinematicMusicSource", _cinematicMusicSource);
    fields.Optional("finalMusicVol", _finalMusicVol).AtLeast(0.0).AtMost(1.0);
    fields.Optional("musicPairs", _musicPairs);
}

void MusicPlayer::ApplyMusic(MusicState state, float fadeOut, float fadeIn, bool slowChange, float delay)
{
    const auto track = _musicPairs.find(state);
    if (!_musicEnabled || track == _musicPairs.end() || !track->second) {
        return;
    }
    // The old routine has to end before `_nextSource` is reused, or it would go on setting the
    // volume and could swap the handles midway.
    _transition.Stop();
    _nextSource->SetClip(track->second);
    _nextSource->SetVolume(0.0f);
    _nextSource->Play();
    _transition = StartRoutine(this, slowChange ? SlowChange(fadeOut, fadeIn, delay) : Crossfade(fadeOut, fadeIn));
}

void MusicPlayer::TriggerGamePlayMusic()
{
    // Sets the flag and reads its old value in one step, so later calls return here, even if the
    // first found no track to play.
    if (std::exchange(_hasBeenUnblocked, true)) {
        return;
    }
    ApplyMusic(MusicState::GamePlay);
    if (Sounds* sounds = Sounds::Current()) {
        sounds->UnblockMusic();
    }
}

void MusicPlayer::PlayCinematicMusic(Asset<AudioClip> clip, float volume)
{
    if (_cinematicMusicSource) {
        _cinematicMusicSource->SetClip(std::move(clip));
        _cinematicMusicSource->SetVolume(volume);
        _cinematicMusicSource->Play();
    }
}

void MusicPlayer::StopMusic()
{
    if (_musicEnabled) {
        _activeSource->Stop();
        _nextSource->Stop();
    }
}

Routine MusicPlayer::Crossfade(float fadeOut, float fadeIn)
{
    co_await Fade(fadeOut, fadeIn);
    // Must come before the swap, while `_activeSource` still means the outgoing track.
    _activeSource->Pause();
    std::swap(_activeSource, _nextSource);
}

Routine MusicPlayer::SlowChange(float fadeOut, float fadeIn, float delay)
{
    co_await Fade(fadeOut, 0.0f);
    _activeSource->Stop();
    co_await UnscaledSeconds(delay);
    co_await Fade(0.0f, fadeIn);
    std::swap(_activeSource, _nextSource);
}

Routine MusicPlayer::Fade(float fadeOut, float fadeIn)
{
    // The longer fade sets the length; with both at 0 the loop is skipped and no volume changes.
    // Fading out over 2 seconds from 0.05, the volume is 0.0375 after half a second.
    for (float elapsed = 0.0f; elapsed < std::max(fadeOut, fadeIn);) {
        elapsed += Time::UnscaledDelta();
        if (fadeOut > 0.0f) {
            _activeSource->SetVolume(Lerp(_finalMusicVol, 0.0f, elapsed / fadeOut));
        }
        if (fadeIn > 0.0f) {
            _nextSource->SetVolume(Lerp(0.0f, _finalMusicVol, elapsed / fadeIn));
        }
        co_await NextFrame();
    }
}

}
