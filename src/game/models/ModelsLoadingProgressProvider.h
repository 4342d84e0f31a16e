/*
 * Takes its list once, at construction, so the share moves as those models load and not as others
 * are created.
 */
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

    [[nodiscard]] float GetProgress() const override;

private:
    std::vector<Ref<IModel>> _models;
};

}
