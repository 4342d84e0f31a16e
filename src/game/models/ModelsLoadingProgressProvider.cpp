/*
 * Counts afresh at each call: 3 loaded models of 4 give 0.75, and an empty list gives 1 instead of
 * dividing by zero.
 */
#include "game/models/ModelsLoadingProgressProvider.h"

namespace Dustreach {

float ModelsLoadingProgressProvider::GetProgress() const
{
    const auto loaded = std::ranges::count_if(_models, [](const auto& model) { return model->IsLoaded(); });
    return _models.empty() ? 1.0f : static_cast<float>(loaded) / static_cast<float>(_models.size());
}

}
