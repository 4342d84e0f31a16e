#pragma once

#include "framework/IProgressProvider.h"
#include "game/models/IModel.h"

namespace Dustreach {

/// The share of some models that has loaded.
class ModelsLoadingProgressProvider final : public IProgressProvider {
public:
    explicit ModelsLoadingProgressProvider(std::vector<Ref<IModel>> models)
        : _models(std::move(models))
    {
    }

    [[nodiscard]] float GetProgress() const override
    {
        const auto loaded = std::ranges::count_if(_models, [](const auto& model) { return model->IsLoaded(); });
        return _models.empty() ? 1.0f : static_cast<float>(loaded) / static_cast<float>(_models.size());
    }

private:
    std::vector<Ref<IModel>> _models;
};

}
