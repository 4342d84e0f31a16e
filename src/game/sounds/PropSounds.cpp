/*
 * Plays the sounds of scene props in three ways: at random intervals, through an audio source of
 * the prop's own, and on being enabled or disabled. The steady sound keeps its source, made in
 * `OnStart`, and stops it directly; the other two go through `PlayFrom`, so `SimpleSoundTrigger`
 * stops its sounds by effect.
 */
#include "game/sounds/PropSounds.h"

#include "audio/AudioComponents.h"
#include "engine/animation/Animator.h"

namespace Dustreach {

void CrowSound::Describe(Fields& fields)
{
    fields.Optional("soundToPlay", _soundToPlay);
    fields.Optional("is3D", _is3D);
    _interval.Describe(fields);
}

void CrowSound::Update()
{
    // Without an effect the interval is not stepped at all.
    if (_soundToPlay && _interval.Step()) {
        PlayFrom(*this, _soundToPlay, _is3D);
    }
}

void PropIdleSoundTrigger::Describe(Fields& fields)
{
    fields.Optional("soundToPlay", _soundToPlay);
    fields.Optional("loopSound", _loopSound);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("howFarAwayMultiplier", _howFarAwayMultiplier).AtLeast(0.01);
}

void PropIdleSoundTrigger::OnStart()
{
    if (_soundToPlay) {
        _source = Host().Add<AudioSource>();
        _soundToPlay->Configure(*_source, _howFarAwayMultiplier);
        // Comes after `Configure`, so this component's own flag decides the looping.
        _source->SetLoop(_loopSound);
        _source->Play();
    }
}

void PropIdleSoundTrigger::OnEnable()
{
    // There is no source before `OnStart`, so the first play is left to it; later enablings play
    // only if content asks.
    if (_source && _playOnEnable) {
        _source->Play();
    }
}

void PropIdleSoundTrigger::OnDisable()
{
    if (_source) {
        _source->Stop();
    }
}

void SimpleSoundTrigger::Describe(Fields& fields)
{
    fields.Optional("soundToPlayOnEnable", _soundToPlayOnEnable);
    fields.Optional("soundToPlayOnDisable", _soundToPlayOnDisable);
    fields.Optional("playSoundOnEnable", _playSoundOnEnable);
    fields.Optional("playSoundOnDisable", _playSoundOnDisable);
    fields.Optional("loopSound", _loopSound);
    fields.Optional("is3D", _is3D);
}

void SimpleSoundTrigger::OnCreate()
{
    // An animator is optional here; without one no clip event can stop a sound.
    if (auto* animator = Host().Find<Animator>()) {
        animator->EventReached.Subscribe(
            this, [](const std::string& event) { StopSound(EffectOfEvent(event, "StopSound")); });
    }
}

void SimpleSoundTrigger::OnEnable()
{
    if (_playSoundOnEnable) {
        PlayFrom(*this, _soundToPlayOnEnable, _is3D);
    }
}

void SimpleSoundTrigger::OnDisable()
{
    if (_playSoundOnDisable) {
        PlayFrom(*this, _soundToPlayOnDisable, _is3D);
    }
    if (_loopSound) {
        StopAll(_soundToPlayOnEnable);
        StopAll(_soundToPlayOnDisable);
    }
}

}
