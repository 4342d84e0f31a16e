#pragma once

#include "audio/Sounds.h"
#include "engine/animation/Tween.h"

namespace VarnekAudio {

class AmbientSoundPlayer;
class MusicPlayer;

/// The hub of all sound, for the whole run: it pools the sources that effects play on, and turns the player's two
/// switches into bus levels. A second one destroys its own object.
class AudioManager final : public Engine::Component {
public:
    /// Null before the manager's scene has loaded, and again while the game quits.
    [[nodiscard]] static AudioManager* Instance();

    Engine::Event<float> SoundVolumeChange;

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] Sounds& GetSounds() const { return *_sounds; }
    [[nodiscard]] MusicPlayer& GetMusicPlayer() const { return *_musicPlayer; }
    [[nodiscard]] AmbientSoundPlayer& GetAmbientSoundPlayer() const { return *_ambientSoundPlayer; }

    [[nodiscard]] float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    [[nodiscard]] bool IsSoundMuted() const { return Engine::Approximately(_soundVolume, 0.0f); }
    [[nodiscard]] bool IsMusicMuted() const { return Engine::Approximately(_musicVolume, 0.0f); }

    // The rest is for `SoundEffect`.

    /// An idle source, a new one, or at its limit the effect's own oldest. It comes with no fade running.
    [[nodiscard]] Engine::AudioSource& GetFreeAudioSource(const SoundEffect& effect);
    [[nodiscard]] Engine::AudioSource& GetFreeAudioSource3D(const SoundEffect& effect);
    [[nodiscard]] bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
    /// Of the sources that played the effect last: an idle one, else the one furthest into its clip, else null.
    [[nodiscard]] Engine::AudioSource* GetOldestSource(const SoundEffect& effect) const;
    /// Only those that are playing.
    [[nodiscard]] std::vector<Engine::AudioSource*> GetAllAudioSourcesForEffect(const SoundEffect& effect) const;
    void StopAllSourcesOfEffect(const SoundEffect& effect);
    /// Runs a tween of a source's volume on real time, in place of any earlier one.
    void RunFade(Engine::AudioSource& source, const Engine::Tween& fade);

private:
    struct PooledSource {
        Engine::Handle<Engine::AudioSource> source;
        bool is3D = false;
        /// What it played last; only ever compared.
        const SoundEffect* effect = nullptr;
        Engine::Tween fade;
    };

    void OnCreate() override;
    [[nodiscard]] Engine::AudioSource& HandOut(const SoundEffect& effect, bool is3D);
    [[nodiscard]] PooledSource& FindOrAddIdleSource(bool is3D);
    [[nodiscard]] PooledSource& EntryOf(const Engine::AudioSource& source);

    Engine::Asset<Sounds> _sounds;
    Engine::Handle<MusicPlayer> _musicPlayer;
    Engine::Handle<AmbientSoundPlayer> _ambientSoundPlayer;
    Engine::Handle<Engine::SceneObject> _sources2D;
    std::vector<PooledSource> _pool;
    float _soundVolume = 1.0f;
    float _musicVolume = 1.0f;
};

}
