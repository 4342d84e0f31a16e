#include "audio/MixerTween.h"

#include "engine/animation/Tweens.h"
#include "engine/sound/AudioMixer.h"

namespace VarnekAudio {

using namespace Engine;

Tween TweenMixer(std::string parameter, float target, float seconds)
{
    AudioMixer& mixer = AudioMixer::Instance();
    const TweenProperty property(
        &mixer, [&mixer, parameter] { return mixer.Get(parameter); },
        [&mixer, parameter](float value) { mixer.Set(parameter, value); });
    return Tweens::To(&mixer, property, target, seconds).Unscaled();
}

}
