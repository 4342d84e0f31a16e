/*
 * Measures, reshapes and mixes plain lists of samples, with no state kept between calls. Master
 * builds on the others: it takes the peak and the loudness, picks one gain from the two and sends
 * every sample through RoundOff. Only TrimTail is told how many channels are interleaved.
 */
#include "bake/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {

namespace {

/// Peaks are rounded off between these two.
constexpr float Knee = 0.55f;
constexpr float Ceiling = 0.88f;
/// The highest peak that is still rounded off without audible harm.
constexpr float HighestPeak = 1.3f;
/// One pole each, at about 140 Hz and 35 Hz.
constexpr float BassFollowing = 0.02f;
constexpr float RumbleFollowing = 0.005f;
constexpr float InaudibleShare = 0.002f;
constexpr double TailFadeSeconds = 0.01;

// Leaves samples up to Knee as they are and bends the rest towards Ceiling. A peak of 1.3 has an
// excess of 0.75 and a room of 0.33, and comes out at about 0.87.
float RoundOff(float sample)
{
    const float excess = std::abs(sample) - Knee;
    const float room = Ceiling - Knee;
    return excess <= 0.0f ? sample : std::copysign(Knee + room * std::tanh(excess / room), sample);
}

}

std::size_t FramesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

float GainOf(float decibels)
{
    return std::pow(10.0f, decibels / 20.0f);
}

float PeakOf(const Samples& samples)
{
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Keeps running sums of the squares, so the energy of any window is one subtraction. It divides by
// the whole window even if the sound is shorter, which then measures quieter. The window must not
// be zero.
float LoudnessOf(const Samples& samples, std::size_t window)
{
    std::vector<double> energyBefore(samples.size() + 1);
    double loudest = 0.0;
    float bass = 0.0f;
    for (std::size_t end = 1; end <= samples.size(); ++end) {
        bass += (samples[end - 1] - bass) * BassFollowing;
        const float heard = samples[end - 1] - bass;
        energyBefore[end] = energyBefore[end - 1] + heard * heard;
        loudest = std::max(loudest, energyBefore[end] - energyBefore[end - std::min(end, window)]);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void Amplify(Samples& samples, float gain)
{
    for (float& sample : samples) {
        sample *= gain;
    }
}

void MixInto(Samples& mix, const Samples& sound, std::size_t start, float gain)
{
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t index = 0; index < sound.size(); ++index) {
        mix[start + index] += sound[index] * gain;
    }
}

Samples Repitched(const Samples& samples, float ratio)
{
    Samples result;
    // Stops short of the last sample, because the one after each place is read too. The ratio must
    // be above zero for the loop to end.
    for (double place = 0.0; place + 1.0 < static_cast<double>(samples.size()); place += ratio) {
        const auto index = static_cast<std::size_t>(place);
        result.push_back(std::lerp(samples[index], samples[index + 1], static_cast<float>(place - index)));
    }
    return result;
}

void CutRumble(Samples& samples)
{
    float rumble = 0.0f;
    for (float& sample : samples) {
        rumble += (sample - rumble) * RumbleFollowing;
        sample -= rumble;
    }
}

void Master(Samples& samples, float loudness, std::size_t window)
{
    const float peak = PeakOf(samples);
    if (peak == 0.0f) {
        throw std::runtime_error("the sound is silent");
    }
    // The smaller gain wins: a quiet sound with one sharp peak stays below the wanted loudness.
    Amplify(samples, std::min(GainOf(loudness) / LoudnessOf(samples, window), HighestPeak / peak));
    std::ranges::transform(samples, samples.begin(), RoundOff);
}

void TrimTail(Samples& samples, std::size_t channels)
{
    const float inaudible = PeakOf(samples) * InaudibleShare;
    while (!samples.empty() && std::abs(samples.back()) <= inaudible) {
        // Drops a whole frame at a time, so that left and right stay paired.
        samples.resize(samples.size() - channels);
    }
    const std::size_t fade = std::min(FramesIn(TailFadeSeconds) * channels, samples.size());
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
}

}
