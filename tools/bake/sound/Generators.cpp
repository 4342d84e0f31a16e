#include "bake/sound/Generators.h"

namespace Bake::Generators {

namespace {

constexpr float Tau = 2.0f * Engine::Pi;
/// A sound has died away when it has fallen by this many factors of e: about 48 dB.
constexpr float DecayDepth = 5.5f;
constexpr float PartialGain = 0.72f;
constexpr float PartialExtraDecay = 1.6f;

float ShareOf(std::size_t index, std::size_t count)
{
    return static_cast<float>(index) / static_cast<float>(count);
}

float SecondsAt(std::size_t index)
{
    return ShareOf(index, SampleRate);
}

float Along(const std::vector<float>& path, float share)
{
    const float place = share * static_cast<float>(path.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const float next = path[std::min(index + 1, path.size() - 1)];
    return path[index] * std::pow(next / path[index], place - static_cast<float>(index));
}

/// A saw whose jump is smoothed over the two samples around it, which keeps high notes from aliasing.
float SmoothSaw(float phase, float step)
{
    const float afterJump = std::max(1.0f - phase / step, 0.0f);
    const float beforeJump = std::max(1.0f - (1.0f - phase) / step, 0.0f);
    return 2.0f * phase - 1.0f + afterJump * afterJump - beforeJump * beforeJump;
}

/// A state-variable filter, which stays stable while its frequency moves.
class BandPass {
public:
    float Next(float input, float frequency, float q)
    {
        const float g = std::tan(Engine::Pi * frequency / SampleRate);
        const float band = (_band + g * (input - _low)) / (1.0f + g * (g + 1.0f / q));
        _band = 2.0f * band - _band;
        _low += 2.0f * g * band;
        return band;
    }

private:
    float _band = 0.0f;
    float _low = 0.0f;
};

}

Samples Oscillator(Wave wave, const std::vector<float>& path, Engine::Vec2 vibrato, float seconds)
{
    Samples samples(FramesIn(seconds));
    float phase = 0.0f;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float wobble = 1.0f + vibrato.y * std::sin(Tau * vibrato.x * SecondsAt(index));
        const float step = Along(path, ShareOf(index, samples.size())) * wobble / SampleRate;
        samples[index] = wave == Wave::Sine ? std::sin(Tau * phase) : SmoothSaw(phase, step);
        phase = std::fmod(phase + step, 1.0f);
    }
    return samples;
}

Samples Noise(const std::vector<float>& path, float q, float seconds, Engine::RandomStream& random)
{
    // One filter alone lets through so much hiss that every noise sounds alike; the second, a wide one, takes it off.
    constexpr float WideQ = 0.5f;
    Samples samples(FramesIn(seconds));
    BandPass band;
    BandPass skirts;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float frequency = Along(path, ShareOf(index, samples.size()));
        // A low band holds less of white noise's energy; this keeps a sweep level.
        const float white = random.Range(-1.0f, 1.0f) / std::sqrt(frequency);
        samples[index] = skirts.Next(band.Next(white, frequency, q), frequency, WideQ);
    }
    return samples;
}

Samples Ring(const std::vector<float>& partials, float seconds)
{
    Samples samples(FramesIn(seconds));
    float gain = 1.0f;
    float decay = 0.0f;
    for (const float frequency : partials) {
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const float fading = std::exp(-decay * ShareOf(index, samples.size()));
            samples[index] += gain * fading * std::sin(Tau * frequency * SecondsAt(index));
        }
        gain *= PartialGain;
        decay += PartialExtraDecay;
    }
    return samples;
}

void Shape(Samples& samples, float attack, float hold, float seconds)
{
    samples.resize(std::min(samples.size(), FramesIn(seconds)));
    const float floor = std::exp(-DecayDepth);
    const float decayStart = std::min(attack + hold, seconds);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = SecondsAt(index);
        const float rise = glm::smoothstep(0.0f, attack, time);
        const float fall = std::exp(-DecayDepth * Engine::InverseLerp(decayStart, seconds, time));
        samples[index] *= rise * (fall - floor);
    }
}

}
