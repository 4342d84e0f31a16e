#pragma once

#include "engine/animation/Tween.h"

namespace VarnekAudio {

/// Moves a parameter of the mixer from where it is to `target`, on real time.
Engine::Tween TweenMixer(std::string parameter, float target, float seconds);

}
