/*
 * Renders a recipe to finished samples: each layer gets a source, an envelope, effects and
 * scattered copies, and is then mixed with the others. A layer may use another recipe, so Render
 * can call itself through RenderLayer and RenderSource. The stack of open names stops cycles and
 * names the sound in errors. One random stream serves all takes, so the order of calls affects the
 * result.
 */
#include "bake/sound/EffectRenderer.h"

#include "bake/sound/Generators.h"

namespace Bake {

using Generators::Wave;

namespace {

constexpr float Loudness = -15.0f;
/// About how long the ear takes to judge how loud a sound is.
constexpr double LoudnessSeconds = 0.1;
constexpr double LoopOverlapSeconds = 0.4;
/// Copies strewn at random differ in level by up to this many dB.
constexpr float ScatterUnevenness = 7.0f;

/// Fades what follows the loop's end into its beginning, so that its last sample leads into its first.
void CloseLoop(Samples& samples, float seconds)
{
    const std::size_t length = FramesIn(seconds);
    // A loop shorter than the overlap fades over its whole length.
    const std::size_t overlap = std::min(FramesIn(LoopOverlapSeconds), length);
    samples.resize(length + overlap);
    for (std::size_t index = 0; index < overlap; ++index) {
        const float angle = 0.5f * Engine::Pi * static_cast<float>(index) / static_cast<float>(overlap);
        // Sine and cosine keep the summed power level. At index 0 only the sample after the loop's
        // end is heard, which is just what would have followed the last one.
        samples[index] = samples[index] * std::sin(angle) + samples[length + index] * std::cos(angle);
    }
    samples.resize(length);
}

}

Samples EffectRenderer::RenderTake(const std::string& name, int take)
{
    Samples samples = Render(name, take > 1);
    CutRumble(samples);
    // A loop keeps its exact length, so only sounds that end are trimmed. Mastering comes last
    // because closing or trimming changes what is measured.
    if (const std::optional<float> loop = _recipes.at(name).loop) {
        CloseLoop(samples, *loop);
    } else {
        TrimTail(samples, 1);
    }
    Master(samples, Loudness, FramesIn(LoudnessSeconds));
    return samples;
}

Samples EffectRenderer::Render(const std::string& name, bool isVaried)
{
    const auto found = _recipes.find(name);
    // A name that is still open would use itself, directly or through others, and never finish.
    if (found == _recipes.end() || std::ranges::count(_open, name) > 0) {
        throw std::runtime_error(fmt::format("use: expected another sound of the same file, found \"{}\"", name));
    }
    const SoundRecipe& recipe = found->second;

    _open.push_back(name);
    Samples mix;
    for (const SoundLayerRecipe& layer : recipe.layers) {
        const Samples sound = Detuned(RenderLayer(layer, isVaried), isVaried ? recipe.vary : 0.0f);
        // Gains are from peak to peak, so that a recipe's numbers say how its layers compare.
        MixInto(mix, sound, FramesIn(layer.at), GainOf(layer.gain) / PeakOf(sound));
    }
    _open.pop_back();
    return recipe.sox.empty() ? mix : _studio.Process(std::move(mix), recipe.sox);
}

Samples EffectRenderer::RenderLayer(const SoundLayerRecipe& layer, bool isVaried)
{
    Samples sound = RenderSource(layer, isVaried);
    if (layer.length) {
        Generators::Shape(sound, layer.attack, layer.hold, *layer.length);
    }
    // Render divides by a layer's peak, so silence is refused here.
    if (PeakOf(sound) == 0.0f) {
        throw std::runtime_error(fmt::format("a layer of \"{}\" is silent", _open.back()));
    }
    if (!layer.sox.empty()) {
        sound = _studio.Process(std::move(sound), layer.sox);
    }
    // Scattering comes last, so effects run once on the grain and not on each copy.
    return layer.scatter.count > 1 ? Scatter(sound, layer.scatter) : sound;
}

Samples EffectRenderer::RenderSource(const SoundLayerRecipe& layer, bool isVaried)
{
    // The first source that is filled in wins. Tone, buzz, noise and ring need a length; notes and
    // used sounds can do without and keep their own.
    if (!layer.tone.empty()) {
        return Generators::Oscillator(Wave::Sine, layer.tone, layer.vibrato, *layer.length);
    }
    if (!layer.buzz.empty()) {
        return Generators::Oscillator(Wave::Saw, layer.buzz, layer.vibrato, *layer.length);
    }
    if (!layer.noise.empty()) {
        return Generators::Noise(layer.noise, layer.q, *layer.length, _random);
    }
    if (!layer.ring.empty()) {
        return Generators::Ring(layer.ring, *layer.length);
    }
    return layer.use.empty() ? PlayNotes(layer) : Render(layer.use, isVaried);
}

Samples EffectRenderer::PlayNotes(const SoundLayerRecipe& layer) const
{
    // The notes are wrapped in an ABC tune with sixteenths as the unit and the tempo in quarters.
    // Controller 91 at 0 turns the reverb off.
    const Samples stereo = _studio.Perform(
        fmt::format("X:1\nT:Effect\nM:none\nL:1/16\nQ:1/4={}\nK:D\n%%MIDI program {}\n%%MIDI control 91 0\n!f! {}\n",
            layer.tempo, layer.instrument, layer.notes));
    Samples mono(stereo.size() / 2);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        // The channels are added without halving, as Render scales each layer by its peak anyway.
        mono[frame] = stereo[2 * frame] + stereo[2 * frame + 1];
    }
    TrimTail(mono, 1);
    return mono;
}

Samples EffectRenderer::Scatter(const Samples& grain, const SoundScatter& scatter)
{
    Samples mix;
    for (int copy = 0; copy < scatter.count; ++copy) {
        const bool isOnTheBeat = scatter.even || copy == 0;
        // Dividing by the count less one is sound only for two or more copies, which RenderLayer
        // checks. Five even copies have shares of 0, 0.25, 0.5, 0.75 and 1; with a fade of 12 the
        // middle one is 6 dB down. Uneven copies still start with one at 0, so the sound begins at
        // once.
        const float share =
            isOnTheBeat ? static_cast<float>(copy) / static_cast<float>(scatter.count - 1) : _random.Value();
        const float decibels = -share * scatter.fade - (isOnTheBeat ? 0.0f : _random.Value() * ScatterUnevenness);
        MixInto(mix, Detuned(grain, scatter.pitch), FramesIn(share * scatter.over), GainOf(decibels));
    }
    return mix;
}

Samples EffectRenderer::Detuned(const Samples& samples, float share)
{
    // A share of 0.05 gives factors around 1 from 0.95 to 1.05. Even a share of 0 takes a draw
    // from the stream.
    return Repitched(samples, 1.0f + _random.Range(-share, share));
}

}
