#pragma once

#include "game/Prelude.h"

namespace Dustreach::UI {

/// A view for each of a list of view models. Views are made as they are needed, and spare ones are only hidden.
template <class View>
class ViewList {
public:
    /// `init` takes a view and its view model.
    template <class ViewModels, class Init>
    void Show(const ViewModels& viewModels, const Template& prototype, SceneObject& parent, const Init& init)
    {
        while (_views.size() < viewModels.size()) {
            _views.emplace_back(prototype.Instantiate<View>(&parent));
        }
        for (std::size_t index = 0; index < _views.size(); ++index) {
            const bool isUsed = index < viewModels.size();
            _views[index]->Host().SetActive(isUsed);
            if (isUsed) {
                init(*_views[index], viewModels[index]);
            }
        }
    }

    /// Spare ones included.
    [[nodiscard]] const std::vector<Handle<View>>& Views() const { return _views; }

private:
    std::vector<Handle<View>> _views;
};

}
