/*
 * Plays an effect by checking its limits, choosing a clip and pitch, taking a source from the
 * `AudioManager`, and then running `Prepare` and `Start` on it. `Prepare` has to come first,
 * because a fade-in works out its length from the clip and pitch already set on the source. The
 * last play time, last index and reset time live in the effect, so 2D and 3D plays share them.
 * Stopping goes back through the manager to find the sources still playing the effect. A group
 * passes its calls on to its members.
 */
#include "audio/SoundEffect.h"

#include "audio/AudioManager.h"
#include "audio/SoundBanks.h"
#include "engine/animation/Tweens.h"

namespace VarnekAudio {

using namespace Engine;

namespace {

constexpr float HighestPitch = 3.0f;
/// A fade takes at most this share of what is left of the clip.
constexpr float LongestFadeShare = 0.95f;
constexpr float AllAround = 180.0f;

// `x` is the lower end of the range and `y` the upper.
float DrawFrom(Vec2 range)
{
    return Random::Cosmetic().Range(range.x, range.y);
}

Tween TweenVolume(AudioSource& source, float volume, float seconds)
{
    const TweenProperty property(
        &source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); });
    return Tweens::To(&source, property, volume, seconds);
}

}

std::shared_ptr<SoundEffect> SoundEffect::Load(const std::string& name)
{
    return SoundBanks::Instance().Get(name);
}

void SoundEffect::Describe(Fields& fields)
{
    fields.Optional("clips", _clips);
    fields.Optional("mode", _mode);
    fields.Optional("sequentialResetTime", _sequentialResetTime).AtLeast(0.0);
    fields.Optional("mixerRouting", _mixerRouting);
    fields.Optional("soundSettings3D", _soundSettings3D);
    fields.Optional("volume", _volume).AtLeast(0.0).AtMost(1.0);
    fields.Optional("pitch", _pitch);
    fields.Optional("pitchRange", _pitchRange);
    fields.Optional("playDelayed", _playDelayed);
    fields.Optional("disabledMuted", _disabledMuted);
    fields.Optional("loop", _loop);
    fields.Optional("enableFadeIn", _enableFadeIn);
    fields.Optional("fadeInDuration", _fadeInDuration).AtLeast(0.0);
    fields.Optional("enableFadeOut", _enableFadeOut);
    fields.Optional("fadeOutDuration", _fadeOutDuration).AtLeast(0.0);
    fields.Optional("minimumTimeBetweenCalls", _minimumTimeBetweenCalls).AtLeast(0.0);
    fields.Optional("reachedPolyphonyLimit", _reachedPolyphonyLimit);
    fields.Optional("polyphony", _polyphony).AtLeast(0.0);
    fields.Optional("priority", _priority);
}

AudioSource* SoundEffect::Play(float volumeMultiplier, bool forceSpecificIndex, int index)
{
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        return nullptr;
    }
    if (_clips.empty()) {
        Log::Write(LogLevel::Warning, NoClipsMessage());
        return nullptr;
    }
    // Chosen first, because even a refused play keeps a sequence from starting over.
    const int chosenIndex = ChooseClipIndex();
    if (IsTooSoon()) {
        return nullptr;
    }
    _lastPlayTime = Time::UnscaledNow();
    if (IsRefusedByPolyphony()) {
        return nullptr;
    }
    // A forced index is clamped to the clips there are: 7 with three clips gives 2. It is also
    // remembered, so a sequence continues from it.
    _lastIndex = std::clamp(forceSpecificIndex ? index : chosenIndex, 0, static_cast<int>(_clips.size()) - 1);

    AudioSource& source = manager->GetFreeAudioSource(*this);
    Prepare(source, _lastIndex, ChoosePitch());
    // A muted effect still takes a source and plays at zero volume here, so the caller gets a
    // source back; `Play3D` returns early instead.
    Start(source, _disabledMuted ? 0.0f : volumeMultiplier);
    return &source;
}

void SoundEffect::Play3D(Vec3 position, float volumeMultiplier)
{
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        return;
    }
    if (_clips.empty()) {
        Log::Write(LogLevel::Info, NoClipsMessage());
        return;
    }
    if (_disabledMuted || IsTooSoon() || IsRefusedByPolyphony()) {
        return;
    }
    _lastPlayTime = Time::UnscaledNow();
    // Chosen after the checks, so unlike in `Play` a refused call does not push back the reset of
    // a sequence.
    _lastIndex = ChooseClipIndex();

    AudioSource& source = manager->GetFreeAudioSource3D(*this);
    source.Host().SetPosition(position);
    source.SetSpatial(SpatialSettings());
    Prepare(source, _lastIndex, ChoosePitch());
    Start(source, volumeMultiplier);
}

void SoundEffect::StopAll()
{
    // With a fade-out the sources stop when their tweens complete; without one they stop at once.
    if (_enableFadeOut) {
        FadeOutAndStop();
    } else if (AudioManager* manager = AudioManager::Instance()) {
        manager->StopAllSourcesOfEffect(*this);
    }
}

void SoundEffect::FadeOutAndStop(float durationOverride)
{
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        return;
    }
    for (AudioSource* source : manager->GetAllAudioSourcesForEffect(*this)) {
        const Tween fade = TweenVolume(*source, 0.0f, FadeOutLength(*source, durationOverride));
        // The manager keeps the fade with the source's entry, which lets it kill the fade, and the
        // stop that follows it, when the source is handed out again.
        manager->RunFade(*source, fade.OnComplete([source] { source->Stop(); }));
    }
}

void SoundEffect::Configure(AudioSource& source, float distanceMultiplier) const
{
    if (_clips.empty()) {
        return;
    }
    Spatial spatial = SpatialSettings();
    // Scales a local copy, so the shared settings stay as they are: a distance of 20 with a
    // multiplier of 1.5 becomes 30 for this source only.
    spatial.maxDistance *= distanceMultiplier;
    source.SetSpatial(std::move(spatial));
    source.SetVolume(_volume);
    Prepare(source, RandomClipIndex(), _pitch);
}

std::string SoundEffect::NoClipsMessage() const
{
    return fmt::format("Trying to play sound effect {}, but no clips are assigned", _name);
}

bool SoundEffect::IsTooSoon() const
{
    // An effect that has not played yet has no last time and is not too soon. With a minimum of
    // 0.1 seconds, a call 0.06 seconds after the last is refused and one 0.2 seconds after it
    // passes.
    return _lastPlayTime && Time::UnscaledNow() - *_lastPlayTime < _minimumTimeBetweenCalls;
}

bool SoundEffect::IsRefusedByPolyphony() const
{
    // Only `DontPlay` refuses. `RestartOldest` is handled when the manager hands out a source, and
    // `None` ignores the polyphony. Callers must have checked that there is a manager.
    return _reachedPolyphonyLimit == ReachedPolyphonyLimit::DontPlay
        && !AudioManager::Instance()->IsBelowConcurrentLimit(*this);
}

int SoundEffect::ChooseClipIndex()
{
    const int count = static_cast<int>(_clips.size());
    if (_mode == Mode::SequentialAutoReset) {
        // True on the first call as well, since the reset time starts at 0.
        if (Time::UnscaledNow() >= _nextResetTime) {
            _lastIndex = -1;
        }
        _nextResetTime = Time::UnscaledNow() + _sequentialResetTime;
        // The sequence stays on its last clip until it resets: three clips give 0, 1, 2, 2. Each
        // call moves the reset time on, so only a pause of `_sequentialResetTime` brings back clip
        // 0.
        return std::min(_lastIndex + 1, count - 1);
    }
    int index = RandomClipIndex();
    // Without the `count > 1` test a single clip would be drawn again for ever.
    while (_mode == Mode::RandomButNoRepeat && count > 1 && index == _lastIndex) {
        index = RandomClipIndex();
    }
    return index;
}

int SoundEffect::RandomClipIndex() const
{
    // The result is used directly as an index, so callers must first make sure that there are
    // clips.
    return Random::Cosmetic().Range(0, static_cast<int>(_clips.size()));
}

float SoundEffect::ChoosePitch() const
{
    // A range takes the place of the fixed pitch and is not clamped here; a fixed pitch of 4
    // becomes 3.
    return _pitchRange ? DrawFrom(*_pitchRange) : std::clamp(_pitch, -HighestPitch, HighestPitch);
}

Spatial SoundEffect::SpatialSettings() const
{
    // Without settings of its own an effect is fully 3D, with the spread set to `AllAround`.
    return _soundSettings3D ? _soundSettings3D->ToSpatial() : Spatial{.blend = 1.0f, .spread = AllAround};
}

void SoundEffect::Prepare(AudioSource& source, int clipIndex, float pitch) const
{
    source.SetClip(_clips[clipIndex]);
    source.SetGroup(_mixerRouting);
    source.SetPriority(_priority);
    source.SetPitch(pitch);
    source.SetLoop(_loop);
}

void SoundEffect::Start(AudioSource& source, float volumeMultiplier) const
{
    const float volume = _volume * volumeMultiplier;
    const float delay = _playDelayed ? DrawFrom(*_playDelayed) : 0.0f;
    // Without a fade-in, an effect volume of 0.8, a multiplier of 0.5 and a sound volume of 0.5
    // give 0.2. With one, the source starts silent and `FadeIn` raises it.
    source.SetVolume(_enableFadeIn ? 0.0f : volume * AudioManager::Instance()->SoundVolume());
    source.PlayDelayed(delay);
    if (_enableFadeIn) {
        FadeIn(source, volume, delay);
    }
}

void SoundEffect::FadeIn(AudioSource& source, float volume, float delay) const
{
    const float seconds =
        std::min(_fadeInDuration, LongestFadeShare * source.Clip()->Length() / std::abs(source.Pitch()));
    const Tween rise = TweenVolume(source, volume, seconds);
    AudioManager::Instance()->RunFade(
        source, _playDelayed ? Tweens::Sequence(&source).AppendInterval(delay).Append(rise) : rise);
}

float SoundEffect::FadeOutLength(const AudioSource& source, float durationOverride) const
{
    const float remaining = source.Clip()->Length() - source.PlaybackPosition();
    if (durationOverride > 0.0f) {
        // An override may use all that is left of the clip: 2 seconds with 0.5 left becomes 0.5.
        return std::min(durationOverride, remaining);
    }
    // With 0.01 seconds left, the default fade of 0.0125 shrinks to 0.0095. An effect without a
    // fade-out gets 0.
    return _enableFadeOut ? std::min(_fadeOutDuration, LongestFadeShare * remaining) : 0.0f;
}

void SoundEffectGroup::Describe(Fields& fields)
{
    fields.Add("soundEffects", _soundEffects);
}

AudioSource* SoundEffectGroup::Play(float volumeMultiplier, bool forceSpecificIndex, int index)
{
    // Each member applies its own limits, so some may play while others refuse. There is no single
    // source to return.
    for (const Asset<SoundEffect>& effect : _soundEffects) {
        effect->Play(volumeMultiplier, forceSpecificIndex, index);
    }
    return nullptr;
}

void SoundEffectGroup::Play3D(Vec3 position, float volumeMultiplier)
{
    for (const Asset<SoundEffect>& effect : _soundEffects) {
        effect->Play3D(position, volumeMultiplier);
    }
}

void SoundEffectGroup::StopAll()
{
    for (const Asset<SoundEffect>& effect : _soundEffects) {
        effect->StopAll();
    }
}

void SoundEffectGroup::FadeOutAndStop(float durationOverride)
{
    for (const Asset<SoundEffect>& effect : _soundEffects) {
        effect->FadeOutAndStop(durationOverride);
    }
}

void Play(const Asset<SoundEffect>& effect)
{
    if (effect) {
        effect->Play();
    }
}

void Play3D(const Asset<SoundEffect>& effect, Vec3 position)
{
    if (effect) {
        effect->Play3D(position);
    }
}

void PlayFrom(const Component& component, const Asset<SoundEffect>& effect, bool is3D)
{
    if (is3D) {
        // The position is read once, at the call, so the sound stays there if the component moves
        // on.
        Play3D(effect, component.Host().Position());
    } else {
        Play(effect);
    }
}

void StopAll(const Asset<SoundEffect>& effect)
{
    if (effect) {
        effect->StopAll();
    }
}

}
