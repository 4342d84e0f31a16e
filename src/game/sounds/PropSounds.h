#pragma once

#include "audio/AmbientSoundPreset.h"
#include "game/Prelude.h"

namespace Dustreach {

/// Plays an effect every so often.
class CrowSound final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Asset<SoundEffect> _soundToPlay;
    bool _is3D = false;
    RandomInterval _interval;
};

/// The steady sound of a thing, such as a fire or an engine. It has a source of its own, and so moves with it.
class PropIdleSoundTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Asset<SoundEffect> _soundToPlay;
    bool _loopSound = true;
    /// Plays again whenever it is enabled, and not only the first time.
    bool _playOnEnable = false;
    float _howFarAwayMultiplier = 1.0f;
    Handle<AudioSource> _source;
};

/// Sounds its object's coming and going. A clip event "StopSound:effect" stops any effect.
class SimpleSoundTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

    static void StopSound(const Asset<SoundEffect>& effect) { StopAll(effect); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Asset<SoundEffect> _soundToPlayOnEnable;
    Asset<SoundEffect> _soundToPlayOnDisable;
    bool _playSoundOnEnable = true;
    bool _playSoundOnDisable = false;
    /// Stops both effects when it is disabled.
    bool _loopSound = false;
    bool _is3D = true;
};

}
