/*
 * Gives sound tests a way to write test tones and to measure what the engine played. Capture
 * starts with the fixture, and `Listen` runs the game for a while and returns what was captured in
 * that time. The measurements treat the samples as interleaved stereo, left and right in turn.
 */
#include "support/SoundTest.h"

#include "engine/sound/SoundSystem.h"

#include <complex>

using namespace Engine;

namespace {

constexpr int Rate = SoundSystem::CaptureSampleRate;
constexpr double Tau = 2.0 * Pi;
// About a quarter of the 16-bit full scale of 32767.
constexpr double ToneAmplitude = 8000.0;

/// Little-endian.
void Append(std::string& bytes, std::int64_t value, int size)
{
    for (int byte = 0; byte < size; ++byte) {
        bytes += static_cast<char>(value >> 8 * byte);
    }
}

std::string MonoWavHeader(int frames)
{
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, so 100
    // frames of 2 bytes give 236.
    Append(bytes, 36 + 2 * frames, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {Rate, 4}, {2 * Rate, 4}, {2, 2}, {16, 2}}) {
        Append(bytes, value, size);
    }
    bytes += "data";
    Append(bytes, 2 * frames, 4);
    return bytes;
}

}

Recording Recording::Take()
{
    Recording recording;
    recording._samples = SoundSystem::Instance().TakeCapture();
    return recording;
}

float Recording::Peak() const
{
    float peak = 0.0f;
    for (const float sample : _samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Recording::At(float hertz) const
{
    const std::size_t frames = _samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double sample = _samples[2 * frame] + _samples[2 * frame + 1];
        sum += sample * std::polar(1.0, Tau * hertz * static_cast<double>(frame) / Rate);
    }
    return static_cast<float>(2.0 * std::abs(sum) / static_cast<double>(frames));
}

float Recording::SteepestStep() const
{
    float steepest = 0.0f;
    for (std::size_t index = 2; index < _samples.size(); ++index) {
        // Two back is the previous sample of the same channel, so a difference between left and
        // right is not taken for a jump.
        steepest = std::max(steepest, std::abs(_samples[index] - _samples[index - 2]));
    }
    return steepest;
}

float Recording::LevelOf(std::size_t channel) const
{
    double energy = 0.0;
    for (std::size_t index = channel; index < _samples.size(); index += 2) {
        energy += _samples[index] * _samples[index];
    }
    // The root mean square of one channel, which has half of the samples, hence the 2: values 0.6
    // and 0.8 among four samples give the root of 2 * 1.0 / 4, about 0.71.
    return static_cast<float>(std::sqrt(2.0 * energy / static_cast<double>(_samples.size())));
}

SoundTest::SoundTest()
{
    SoundSystem::Instance().StartCapture();
}

Recording SoundTest::Listen(float seconds)
{
    // Drops what was captured before, so that the result covers only the seconds run here.
    std::ignore = Recording::Take();
    RunSeconds(seconds);
    return Recording::Take();
}

void SoundTest::WriteTone(std::string_view name, float hertz, float seconds) const
{
    const int frames = RoundToInt(seconds * Rate);
    std::string bytes = MonoWavHeader(frames);
    for (int frame = 0; frame < frames; ++frame) {
        Append(bytes, std::lround(ToneAmplitude * std::sin(Tau * hertz * frame / Rate)), 2);
    }
    WriteContent(fmt::format("{}.wav", name), bytes);
}
