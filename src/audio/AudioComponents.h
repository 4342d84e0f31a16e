#pragma once

#include "audio/SoundEffect.h"

namespace VarnekAudio {

/// Hears the game from its own object, in place of the main camera. It faces along the world's axes whatever its parent
/// does, so sounds don't swing from ear to ear as the character turns.
class AudioListenerHelper final : public Engine::Component {
private:
    void OnStart() override;
    void OnDisable() override { HearFromHere(false); }
    void Update() override { HearFromHere(true); }
    void LateUpdate() override { Host().SetRotation({}); }
    void HearFromHere(bool isHere);

    Engine::Handle<Engine::AudioListener> _listener;
    Engine::Handle<Engine::AudioListener> _mainCameraListener;
};

/// Muffles the game while it is enabled.
class Muffle final : public Engine::Component {
public:
    static constexpr float DefaultFrequency = 1500.0f;
    static constexpr float FadeSeconds = 1.0f;

    void Describe(Engine::Fields& fields) override { fields.Optional("freq", _freq).AtLeast(1.0); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _freq = DefaultFrequency;
};

class SoundOnEnableDisable final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override { PlayFrom(*this, _onEnable, _is3D); }
    void OnDisable() override { PlayFrom(*this, _onDisable, _is3D); }

    Engine::Asset<SoundEffect> _onEnable;
    Engine::Asset<SoundEffect> _onDisable;
    bool _is3D = true;
};

/// Plays the effects that the clips of its object's `Animator` ask for, with events such as "Sfx3D:horse-snort" and
/// "Sfx:bell".
class AnimationSound : public Engine::Component {
public:
    void Sfx(const Engine::Asset<SoundEffect>& effect) const { Play(effect); }
    void Sfx3D(const Engine::Asset<SoundEffect>& effect) const { Play3D(effect, Host().Position()); }

protected:
    void OnCreate() override;
};

/// The effect that a clip event of the form "verb:effect" names; empty for any other event.
[[nodiscard]] Engine::Asset<SoundEffect> EffectOfEvent(std::string_view event, std::string_view verb);

}
