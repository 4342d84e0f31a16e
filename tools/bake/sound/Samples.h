#pragma once

#include <cstddef>
#include <vector>

namespace Bake {

inline constexpr int SampleRate = 44100;

/// Sound at `SampleRate`, with full scale at 1. Effects are mono; music is left and right in turn.
using Samples = std::vector<float>;

[[nodiscard]] std::size_t FramesIn(double seconds);
[[nodiscard]] float GainOf(float decibels);
[[nodiscard]] float PeakOf(const Samples& samples);
/// The mean level of the loudest stretch of that many samples, counting deep bass for as little as ears do.
[[nodiscard]] float LoudnessOf(const Samples& samples, std::size_t window);

void Amplify(Samples& samples, float gain);
/// Adds `sound` to `mix`, which grows to fit.
void MixInto(Samples& mix, const Samples& sound, std::size_t start, float gain);
/// Faster and higher, or slower and lower, as on tape.
[[nodiscard]] Samples Repitched(const Samples& samples, float ratio);
/// Takes out the offset and the rumble that no speaker plays.
void CutRumble(Samples& samples);
/// Brings the sound to that loudness, in dB, as far as it can be without squashing its peaks. It never clips.
void Master(Samples& samples, float loudness, std::size_t window);
/// Cuts off what follows the last audible sample, and fades the new end.
void TrimTail(Samples& samples, std::size_t channels);

}
