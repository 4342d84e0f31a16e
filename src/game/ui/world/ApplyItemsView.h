/*
 * Declares the list of a building's required items and the view model that feeds it.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ViewModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/world/ItemView.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {
class UpgradableObjectData;
}

namespace Engine {
class Text;
}

namespace Dustreach::UI {

// The title and the set of items are taken on construction and don't follow later changes to the
// requirements.
class ApplyItemsViewModel final : public ViewModel {
public:
    ApplyItemsViewModel(IModelsHolder& models, const Gameplay::UpgradableObjectData& object);

    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] const std::vector<Ref<ItemViewModel>>& ItemsViewModels() const { return _items; }

    void Dispose() override;

private:
    std::string _title;
    std::vector<Ref<ItemViewModel>> _items;
};

/// A building's name over the items that it asks for.
class ApplyItemsView final : public Component {
public:
    void Describe(Fields& fields) override;

    // The observer comes from the caller because this is a plain component; the rows get the same
    // one.
    void Init(Ref<ApplyItemsViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Text> _titleLabel;
    ViewRows<ItemView> _items;
    Ref<ApplyItemsViewModel> _viewModel;
};

}
