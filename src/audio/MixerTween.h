#pragma once

#include "engine/animation/Tween.h"

namespace VarnekAudio {

/// Moves a parameter of the mixer from where it is to `target`, on real time, in place of any earlier move of it.
Engine::Tween TweenMixer(std::string parameter, float target, float seconds);

}
