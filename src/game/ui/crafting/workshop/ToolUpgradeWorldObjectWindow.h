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
class ToolUpgradeAvailableView;
}

namespace Dustreach::UI {

class ToolUpgradeWorldObjectWindowViewModel final : public CraftWorldObjectWindowViewModelBase {
public:
    ToolUpgradeWorldObjectWindowViewModel(IModelsHolder& models, Workshop& workshop);

    [[nodiscard]] const IReactiveProperty<Ref<ToolUpgradeAvailableViewModel>>& ToolUpgradeAvailable() const
    {
        return _available;
    }

    void HandleCraftButtonClick() override;
    /// The window shows no stop button; a call is a fault of the caller.
    void HandleStopCraftButtonClick() override;

private:
    [[nodiscard]] AdPlacement GetAdditionalItemsAdPlacement() const override
    {
        return AdPlacement::rew_GetResourcesForToolUpgrade;
    }
    [[nodiscard]] bool GiveResourcesForAdIfRequirementFulfilled() const override { return false; }
    void ShowRecipe(const ItemCraftSettings* recipe) override;
    void HideWindow() override;
    void OnClaimButtonClicked() override;

    ReactiveProperty<Ref<ToolUpgradeAvailableViewModel>> _available;
};

/// The window over the forge. An upgrade can't be stopped.
class ToolUpgradeWorldObjectWindow final : public CraftWorldObjectWindowBase {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<ToolUpgradeWorldObjectWindowViewModel>& viewModel);

private:
    Handle<ToolUpgradeAvailableView> _toolUpgradeAvailableView;
    Handle<SceneObject> _craftUnavailableButton;
};

}
