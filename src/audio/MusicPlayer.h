#pragma once

#include "audio/AmbientSoundPreset.h"

namespace VarnekAudio {

ENGINE_ENUM(MusicState, Pause, GamePlay, Cave, Combat, Mine);

/// Plays one track for each music state on two sources in turn, and a cinematic's music on a third.
class MusicPlayer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] bool MusicEnabled() const { return _musicEnabled; }
    /// `TriggerGamePlayMusic` has run.
    [[nodiscard]] bool HasBeenUnblocked() const { return _hasBeenUnblocked; }
    [[nodiscard]] AmbientAreaType CurrentAreaType() const { return _areaType; }

    /// Starts the state's track from its beginning, on real time; a state without one changes nothing. The tracks
    /// overlap, except in a slow change: that fades out, waits `delay` and then fades in.
    void ApplyMusic(
        MusicState state, float fadeOut = 1.0f, float fadeIn = 1.0f, bool slowChange = false, float delay = 0.1f);
    /// Once a run, starts the story's theme and lifts the block that a `MusicDelayer` has put on it.
    void TriggerGamePlayMusic();
    void PlayCinematicMusic(Engine::Asset<Engine::AudioClip> clip, float volume);
    void HandleAmbientAreaChanged(AmbientAreaType areaType) { _areaType = areaType; }
    void StopMusic();

private:
    Engine::Routine Crossfade(float fadeOut, float fadeIn);
    Engine::Routine SlowChange(float fadeOut, float fadeIn, float delay);
    /// Takes both sources through their fades side by side; one of no length leaves its source as it is.
    Engine::Routine Fade(float fadeOut, float fadeIn);

    bool _musicEnabled = false;
    /// They change places when a transition ends, so one that is cut short leaves them as they were.
    Engine::Handle<Engine::AudioSource> _activeSource;
    Engine::Handle<Engine::AudioSource> _nextSource;
    Engine::Handle<Engine::AudioSource> _cinematicMusicSource;
    float _finalMusicVol = 0.05f;
    std::map<MusicState, Engine::Asset<Engine::AudioClip>> _musicPairs;

    Engine::RoutineHandle _transition;
    AmbientAreaType _areaType = AmbientAreaType::Default;
    bool _hasBeenUnblocked = false;
};

}
