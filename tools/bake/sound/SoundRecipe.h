#pragma once

#include "engine/core/Codecs.h"

namespace Bake {

/// Many copies of a layer, strewn over time: gravel, splinters, a rattle, hoofbeats.
struct SoundScatter {
    int count = 1;
    /// Seconds from the first copy to the latest.
    float over = 0.0f;
    /// Each copy is up to this share higher or lower.
    float pitch = 0.3f;
    /// How many dB quieter the latest copy is.
    float fade = 0.0f;
    /// In a steady beat, not at random.
    bool even = false;

    void Describe(Engine::Fields& fields);
};

/// One source, shaped and placed. docs/sound.md explains the fields.
struct SoundLayerRecipe {
    std::vector<float> tone;
    std::vector<float> buzz;
    std::vector<float> noise;
    std::vector<float> ring;
    std::string notes;
    std::string use;

    Engine::Vec2 vibrato;
    float q = 1.0f;
    int instrument = 0;
    int tempo = 120;

    std::optional<float> length;
    float attack = 0.0005f;
    float hold = 0.0f;
    std::string sox;
    SoundScatter scatter;
    float at = 0.0f;
    float gain = 0.0f;

    void Describe(Engine::Fields& fields);
    void AfterRead() const;
};

struct SoundRecipe {
    std::vector<SoundLayerRecipe> layers;
    int takes = 1;
    /// From the second take on, each layer is up to this share higher or lower.
    float vary = 0.06f;
    std::string sox;
    /// The seconds of a seamless loop.
    std::optional<float> loop;

    void Describe(Engine::Fields& fields);
};

/// The sounds of one file, by name.
using SoundRecipes = std::map<std::string, SoundRecipe>;

}
