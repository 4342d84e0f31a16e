#pragma once

#include "bake/sound/Samples.h"
#include "engine/core/Random.h"

/// The raw sources of effects. A path is a list of frequencies, in Hz, that the sound glides through evenly.
namespace Bake::Generators {

enum class Wave { Sine, Saw };

/// `vibrato` is a rate in Hz and a share of the pitch.
[[nodiscard]] Samples Oscillator(Wave wave, const std::vector<float>& path, Engine::Vec2 vibrato, float seconds);
/// White noise through a band-pass that follows the path; a higher `q` is a narrower band.
[[nodiscard]] Samples Noise(const std::vector<float>& path, float q, float seconds, Engine::RandomStream& random);
/// A struck body: each partial is weaker, and dies sooner, than the one before.
[[nodiscard]] Samples Ring(const std::vector<float>& partials, float seconds);

/// Rises over `attack`, stays for `hold`, and dies away in what is left of `seconds`.
void Shape(Samples& samples, float attack, float hold, float seconds);

}
