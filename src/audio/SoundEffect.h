#pragma once

#include "audio/ClipList.h"
#include "audio/SoundSettings3D.h"
#include "engine/sound/AudioSource.h"

namespace VarnekAudio {

ENGINE_ENUM(ReachedPolyphonyLimit, None, DontPlay, RestartOldest);
/// How an effect picks one of its clips. `PreLoopPost` and `WrapAround` pick at random.
ENGINE_ENUM(ClipMode, Random, RandomButNoRepeat, SequentialAutoReset, PreLoopPost, WrapAround);

/// One sound of the game: its clips, how they vary, and how many may play at once. It is used as an
/// `Asset<SoundEffect>`, by its name in one of the banks in settings/audio/effects/: "hit-wood".
/// While there is no `AudioManager`, nothing plays.
class SoundEffect {
public:
    using Mode = ClipMode;

    [[nodiscard]] static std::shared_ptr<SoundEffect> Load(const std::string& name);

    explicit SoundEffect(std::string name = {})
        : _name(std::move(name))
    {
    }
    SoundEffect(const SoundEffect&) = delete;
    virtual ~SoundEffect() = default;

    virtual void Describe(Engine::Fields& fields);

    /// Plays in 2D. Null when a limit refuses it.
    virtual Engine::AudioSource* Play(float volumeMultiplier = 1.0f, bool forceSpecificIndex = false, int index = 0);
    virtual void Play3D(Engine::Vec3 position, float volumeMultiplier = 1.0f);
    /// Fades out first, if the effect has a fade-out.
    virtual void StopAll();
    /// With 0, over the effect's own fade-out.
    virtual void FadeOutAndStop(float durationOverride = 0.0f);

    /// Gives a source that is not the manager's this effect's base values and one of its clips, at random.
    void Configure(Engine::AudioSource& source, float distanceMultiplier) const;

    [[nodiscard]] bool IsLoop() const { return _loop; }
    [[nodiscard]] ReachedPolyphonyLimit LimitMode() const { return _reachedPolyphonyLimit; }
    /// 0 is unlimited.
    [[nodiscard]] int Polyphony() const { return _polyphony; }

private:
    [[nodiscard]] std::string NoClipsMessage() const;
    [[nodiscard]] bool IsTooSoon() const;
    [[nodiscard]] bool IsRefusedByPolyphony() const;
    [[nodiscard]] int ChooseClipIndex();
    [[nodiscard]] int RandomClipIndex() const;
    [[nodiscard]] float ChoosePitch() const;
    [[nodiscard]] Engine::Spatial SpatialSettings() const;
    void Prepare(Engine::AudioSource& source, int clipIndex, float pitch) const;
    void Start(Engine::AudioSource& source, float volumeMultiplier) const;
    void FadeIn(Engine::AudioSource& source, float volume, float delay) const;
    [[nodiscard]] float FadeOutLength(const Engine::AudioSource& source, float durationOverride) const;

    std::string _name;
    ClipList _clips;
    Mode _mode = Mode::Random;
    float _sequentialResetTime = 1.0f;
    Engine::MixerGroup _mixerRouting;
    Engine::Asset<SoundSettings3D> _soundSettings3D;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    std::optional<Engine::Vec2> _pitchRange;
    std::optional<Engine::Vec2> _playDelayed;
    bool _disabledMuted = false;
    bool _loop = false;
    bool _enableFadeIn = false;
    float _fadeInDuration = 0.5f;
    bool _enableFadeOut = true;
    float _fadeOutDuration = 0.0125f;
    float _minimumTimeBetweenCalls = 0.0f;
    ReachedPolyphonyLimit _reachedPolyphonyLimit = ReachedPolyphonyLimit::None;
    int _polyphony = 1;
    int _priority = Engine::AudioSource::DefaultPriority;

    int _lastIndex = -1;
    float _nextResetTime = 0.0f;
    std::optional<float> _lastPlayTime;
};

/// Several effects played as one. It goes wherever an effect does.
class SoundEffectGroup final : public SoundEffect {
public:
    using SoundEffect::SoundEffect;

    void Describe(Engine::Fields& fields) override;

    /// Always null.
    Engine::AudioSource* Play(float volumeMultiplier, bool forceSpecificIndex, int index) override;
    void Play3D(Engine::Vec3 position, float volumeMultiplier) override;
    void StopAll() override;
    void FadeOutAndStop(float durationOverride) override;

private:
    std::vector<Engine::Asset<SoundEffect>> _soundEffects;
};

// For a field that content may leave empty, which then plays nothing.

void Play(const Engine::Asset<SoundEffect>& effect);
void Play3D(const Engine::Asset<SoundEffect>& effect, Engine::Vec3 position);
/// In 3D at the component's place, or in 2D.
void PlayFrom(const Engine::Component& component, const Engine::Asset<SoundEffect>& effect, bool is3D);
void StopAll(const Engine::Asset<SoundEffect>& effect);

}
