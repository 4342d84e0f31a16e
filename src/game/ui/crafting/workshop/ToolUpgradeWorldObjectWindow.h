#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "game/bridges/AdPlacement.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindowBase.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindowViewModelBase.h"
#include "game/ui/crafting/workshop/ToolUpgradeAvailableView.h"

namespace Dustreach {
class IModelsHolder;
class Workshop;
struct ItemCraftSettings;
}

namespace Dustreach::UI {

class ToolUpgradeWorldObjectWindowViewModel final : public CraftWorldObjectWindowViewModelBase {
public:
    ToolUpgradeWorldObjectWindowViewModel(IModelsHolder& models, Workshop& workshop);

    /// None while the forge is busy.
    [[nodiscard]] const IReactiveProperty<Ref<ToolUpgradeAvailableViewModel>>& GetToolUpgradeAvailableViewModel() const
    {
        return _toolUpgradeAvailableViewModel;
    }

    void HandleCraftButtonClick() override;
    /// The window shows no stop button; a call is a fault of the caller.
    void HandleStopCraftButtonClick() override;
    void Dispose() override;

private:
    [[nodiscard]] AdPlacement GetAdditionalItemsAdPlacement() const override
    {
        return AdPlacement::rew_GetResourcesForToolUpgrade;
    }
    [[nodiscard]] bool GiveResourcesForAdIfRequirementFulfilled() const override { return false; }
    void ShowRecipe(const ItemCraftSettings* recipe) override;
    void HideWindow() override;
    void OnClaimButtonClicked() override;

    ReactiveProperty<Ref<ToolUpgradeAvailableViewModel>> _toolUpgradeAvailableViewModel;
};

/// The window over the forge. An upgrade can't be stopped.
class ToolUpgradeWorldObjectWindow final : public CraftWorldObjectWindowBase {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<ToolUpgradeWorldObjectWindowViewModel>& viewModel);

private:
    /// Without it the window shows only what every workshop window shows.
    Handle<ToolUpgradeAvailableView> _toolUpgradeAvailableView;
    Handle<SceneObject> _craftUnavailableButton;
};

}
