/*
 * Declares the window over a batch-making workshop and its view model, which fill in the steps the
 * shared job window leaves open: preparing a recipe, starting, stopping and hiding. The window
 * must be given its view model through Init before its buttons can act.
 */
#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "game/bridges/AdPlacement.h"
#include "game/ui/crafting/workshop/CraftAvailableView.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindowBase.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindowViewModelBase.h"

namespace Dustreach {
class IModelsHolder;
class Workshop;
struct ItemCraftSettings;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class CraftWorldObjectWindowViewModel final : public CraftWorldObjectWindowViewModelBase {
public:
    CraftWorldObjectWindowViewModel(IModelsHolder& models, Workshop& workshop);

    [[nodiscard]] const IReactiveProperty<Ref<CraftAvailableViewModel>>& GetCraftAvailableViewModel() const
    {
        return _craftAvailableViewModel;
    }

    void HandleCraftButtonClick() override;
    void HandleStopCraftButtonClick() override;
    void Dispose() override;

private:
    // Names the video placement that belongs to missing craft ingredients.
    [[nodiscard]] AdPlacement GetAdditionalItemsAdPlacement() const override
    {
        return AdPlacement::rew_GetResourcesForCraft;
    }
    [[nodiscard]] bool GiveResourcesForAdIfRequirementFulfilled() const override { return true; }
    // A null recipe removes the preparing view's model.
    void ShowRecipe(const ItemCraftSettings* recipe) override;
    void HideWindow() override;

    // Empty while there is no recipe to prepare, and again after Dispose.
    ReactiveProperty<Ref<CraftAvailableViewModel>> _craftAvailableViewModel;
};

/// The window over a workshop that makes batches of a resource.
class CraftWorldObjectWindow final : public CraftWorldObjectWindowBase {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftWorldObjectWindowViewModel> viewModel);

private:
    void OnCreate() override;

    Handle<CraftAvailableView> _craftAvailableView;
    Handle<SceneObject> _craftUnavailableButton;
    Handle<UIButton> _stopCraftButton;
    // Keeps the concrete type beside the base's own reference, because the base interface has no
    // handler for the stop button.
    Handle<CraftWorldObjectWindowViewModel> _viewModel;
};

}
