/*
 * Hands out audio sources from a pool that grows on demand, and switches the mixer's sound and
 * music buses between silent and full level. A request goes through `HandOut`, which reuses one of
 * the effect's own sources when a restarting effect is at its limit, and otherwise takes an idle
 * source or adds one. Each pool entry remembers the effect it was last handed to and its latest
 * fade, and the limits, stops and fades work from these entries. `OnCreate` has to run first: it
 * registers the manager for `Instance` and prepares the object that holds the 2D sources.
 */
#include "audio/AudioManager.h"

#include "audio/AmbientSoundPlayer.h"
#include "audio/MixerTween.h"
#include "audio/MusicPlayer.h"

namespace VarnekAudio {

using namespace Engine;

namespace {

constexpr float SwitchFadeSeconds = 0.5f;
constexpr const char* Sources2DName = "AUDIO_SOURCES";

struct LiveManager {
    Handle<AudioManager> manager;
};

// The bus is either silent or at 0 dB, so volumes of 0.3 and 1.0 give the same level here.
void SwitchBus(const char* parameter, bool isMuted)
{
    TweenMixer(parameter, isMuted ? AudioMixer::SilentDecibels : 0.0f, SwitchFadeSeconds);
}

}

AudioManager* AudioManager::Instance()
{
    const LiveManager* live = PerRun<LiveManager>::Find();
    return live ? live->manager.Get() : nullptr;
}

void AudioManager::Describe(Fields& fields)
{
    fields.Add("sounds", _sounds);
    fields.Add("musicPlayer", _musicPlayer);
    fields.Add("ambientSoundPlayer", _ambientSoundPlayer);
}

void AudioManager::SetSoundVolume(float volume)
{
    _soundVolume = Clamp01(volume);
    // Raised after the clamped value is stored, so a listener that reads `SoundVolume` finds the
    // value it was given: 1.4 arrives as 1.0.
    SoundVolumeChange.Raise(_soundVolume);
    SwitchBus("SfxBusVol", IsSoundMuted());
}

void AudioManager::SetMusicVolume(float volume)
{
    _musicVolume = Clamp01(volume);
    SwitchBus("MusicBusVol", IsMusicMuted());
}

AudioSource& AudioManager::GetFreeAudioSource(const SoundEffect& effect)
{
    return HandOut(effect, false);
}

AudioSource& AudioManager::GetFreeAudioSource3D(const SoundEffect& effect)
{
    return HandOut(effect, true);
}

bool AudioManager::IsBelowConcurrentLimit(const SoundEffect& effect) const
{
    // With a polyphony of 2, one playing source leaves room (1 < 2) and two do not. Idle sources
    // that played the effect last do not count.
    return effect.Polyphony() == 0 || std::ssize(GetAllAudioSourcesForEffect(effect)) < effect.Polyphony();
}

AudioSource* AudioManager::GetOldestSource(const SoundEffect& effect) const
{
    AudioSource* oldest = nullptr;
    for (const PooledSource& entry : _pool) {
        if (entry.effect != &effect) {
            continue;
        }
        if (!entry.source->IsPlaying()) {
            return entry.source.Get();
        }
        if (!oldest || entry.source->PlaybackPosition() > oldest->PlaybackPosition()) {
            oldest = entry.source.Get();
        }
    }
    return oldest;
}

std::vector<AudioSource*> AudioManager::GetAllAudioSourcesForEffect(const SoundEffect& effect) const
{
    std::vector<AudioSource*> sources;
    for (const PooledSource& entry : _pool) {
        // While the game quits, the sources may be gone before the last sound is stopped.
        if (entry.effect == &effect && entry.source && entry.source->IsPlaying()) {
            sources.push_back(entry.source.Get());
        }
    }
    return sources;
}

void AudioManager::StopAllSourcesOfEffect(const SoundEffect& effect)
{
    for (AudioSource* source : GetAllAudioSourcesForEffect(effect)) {
        source->Stop();
    }
}

void AudioManager::RunFade(AudioSource& source, const Tween& fade)
{
    // The entry keeps the new fade, and the one it replaces is killed so that two tweens do not
    // drive the same volume.
    std::exchange(EntryOf(source).fade, fade.Eased(Ease::InOutQuad).Unscaled()).Kill();
}

void AudioManager::OnCreate()
{
    // Checked before registering, so a second manager leaves the first one in place.
    if (Instance()) {
        Host().Destroy();
        return;
    }
    PerRun<LiveManager>::Get().manager = this;
    Host().KeepAcrossScenes();
    _sources2D = Host().FindChild(Sources2DName);
    if (!_sources2D) {
        _sources2D = SceneObject::Create(Sources2DName, &Host());
    }
}

AudioSource& AudioManager::HandOut(const SoundEffect& effect, bool is3D)
{
    const bool restartsOldest =
        effect.LimitMode() == ReachedPolyphonyLimit::RestartOldest && !IsBelowConcurrentLimit(effect);
    // At the limit at least one source is playing the effect, so the oldest source is not null
    // here.
    PooledSource& entry = restartsOldest ? EntryOf(*GetOldestSource(effect)) : FindOrAddIdleSource(is3D);
    // The last sound's fade would otherwise silence and stop the new one.
    entry.fade.Kill();
    entry.effect = &effect;
    return *entry.source;
}

AudioManager::PooledSource& AudioManager::FindOrAddIdleSource(bool is3D)
{
    const auto idle = std::ranges::find_if(
        _pool, [is3D](const PooledSource& entry) { return entry.is3D == is3D && !entry.source->IsPlaying(); });
    if (idle != _pool.end()) {
        return *idle;
    }
    // A 3D source needs an object of its own because each sound sets its position; the 2D sources
    // share one.
    SceneObject& host = is3D ? SceneObject::Create("Source", &Host()) : *_sources2D;
    // Growing the vector can move its entries, so a reference to an entry holds only until the
    // next one is added.
    return _pool.emplace_back(PooledSource{host.Add<AudioSource>(), is3D});
}

AudioManager::PooledSource& AudioManager::EntryOf(const AudioSource& source)
{
    // The source must come from this pool: the search result is dereferenced without a check for
    // the end.
    return *std::ranges::find_if(_pool, [&source](const PooledSource& entry) { return entry.source == &source; });
}

}
