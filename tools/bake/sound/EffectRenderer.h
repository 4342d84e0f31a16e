#pragma once

#include "bake/sound/SoundRecipe.h"
#include "bake/sound/Studio.h"
#include "engine/core/Random.h"

namespace Bake {

/// Turns the recipes of one file into sound.
class EffectRenderer {
public:
    EffectRenderer(const SoundRecipes& recipes, const Studio& studio, std::uint64_t seed)
        : _recipes(recipes)
        , _studio(studio)
        , _random(seed)
    {
    }

    /// Finished and at the common loudness. The first take is as written; later ones vary.
    [[nodiscard]] Samples RenderTake(const std::string& name, int take);

private:
    [[nodiscard]] Samples Render(const std::string& name, bool isVaried);
    [[nodiscard]] Samples RenderLayer(const SoundLayerRecipe& layer, bool isVaried);
    [[nodiscard]] Samples RenderSource(const SoundLayerRecipe& layer, bool isVaried);
    [[nodiscard]] Samples PlayNotes(const SoundLayerRecipe& layer) const;
    [[nodiscard]] Samples Scatter(const Samples& grain, const SoundScatter& scatter);
    [[nodiscard]] Samples Detuned(const Samples& samples, float share);

    const SoundRecipes& _recipes;
    const Studio& _studio;
    Engine::RandomStream _random;
    /// The recipes being rendered, outermost first.
    std::vector<std::string> _open;
};

}
