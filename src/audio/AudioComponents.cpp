/*
 * Components that tie sound to an object's life: where the game is heard from, muffling while
 * enabled, and effects set off by animation events.
 */
#include "audio/AudioComponents.h"

#include "audio/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace VarnekAudio {

using namespace Engine;

void AudioListenerHelper::OnStart()
{
    _listener = Host().GetOrAdd<AudioListener>();
    // The camera's listener is looked up only here, so a main camera that appears later is not
    // switched off.
    if (const Camera* camera = Camera::Main()) {
        _mainCameraListener = camera->Host().Find<AudioListener>();
    }
    HearFromHere(true);
}

// The two listeners always get opposite states. Either may be missing, so each is tested by
// itself.
void AudioListenerHelper::HearFromHere(bool isHere)
{
    if (_mainCameraListener) {
        _mainCameraListener->SetEnabled(!isHere);
    }
    if (_listener) {
        _listener->SetEnabled(isHere);
    }
}

void Muffle::OnEnable()
{
    if (Sounds* sounds = Sounds::Current()) {
        // `this` names who asked, and OnDisable passes the same pointer to take the request back.
        sounds->Muffle(_freq, this, FadeSeconds);
    }
}

void Muffle::OnDisable()
{
    if (Sounds* sounds = Sounds::Current()) {
        sounds->UnMuffle(this, FadeSeconds);
    }
}

void SoundOnEnableDisable::Describe(Fields& fields)
{
    fields.Optional("onEnable", _onEnable);
    fields.Optional("onDisable", _onDisable);
    fields.Optional("is3D", _is3D);
}

void AnimationSound::OnCreate()
{
    Host().Get<Animator>().EventReached.Subscribe(this, [this](const std::string& event) {
        // The whole verb must match, so "Sfx3D:bell" gives an effect to the second call and an
        // empty one to the first.
        Sfx(EffectOfEvent(event, "Sfx"));
        Sfx3D(EffectOfEvent(event, "Sfx3D"));
    });
}

Asset<SoundEffect> EffectOfEvent(std::string_view event, std::string_view verb)
{
    // Only the first colon divides: "Sfx:a:b" has the verb "Sfx" and the effect "a:b".
    const std::size_t colon = event.find(':');
    const bool isMatch = colon != std::string_view::npos && event.substr(0, colon) == verb;
    return isMatch ? Asset<SoundEffect>::Load(event.substr(colon + 1)) : nullptr;
}

}
