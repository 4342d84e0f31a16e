#include "audio/MixerTween.h"

#include "engine/animation/Tweens.h"
#include "engine/sound/AudioMixer.h"

namespace VarnekAudio {

using namespace Engine;

namespace {

/// A parameter follows only the latest transition that took it. An older one that still ran would pull it back: a
/// loading window that is switched on, off and on again in one frame would otherwise leave the world loud.
struct LatestTweens {
    std::map<std::string, Tween, std::less<>> byParameter;
};

}

Tween TweenMixer(std::string parameter, float target, float seconds)
{
    AudioMixer& mixer = AudioMixer::Instance();
    const TweenProperty property(
        &mixer, [&mixer, parameter] { return mixer.Get(parameter); },
        [&mixer, parameter](float value) { mixer.Set(parameter, value); });
    const Tween tween = Tweens::To(&mixer, property, target, seconds).Unscaled();
    std::exchange(PerRun<LatestTweens>::Get().byParameter[std::move(parameter)], tween).Kill();
    return tween;
}

}
