/*
 * Runs the forge's window, where the product is the next gathering tool. The shared base decides
 * between idle and busy and calls ShowRecipe, which creates or clears the upgrade view model; the
 * window binds its sub-view to that property. Crafting starts from the button, and after a claim
 * the result panel is opened over the same UI owner.
 */
#include "game/ui/crafting/workshop/ToolUpgradeWorldObjectWindow.h"

#include "framework/OrvoLogger.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/workshop/ToolUpgradedPanel.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach::UI {

using namespace Gameplay;

ToolUpgradeWorldObjectWindowViewModel::ToolUpgradeWorldObjectWindowViewModel(IModelsHolder& models, Workshop& workshop)
    : CraftWorldObjectWindowViewModelBase(models, workshop, models.Get<CharacterGatheringModel>().NextGatheringTool())
{
    // Called here and not in the base, because only now do virtual calls reach this class's
    // ShowRecipe and ad settings.
    Open();
}

void ToolUpgradeWorldObjectWindowViewModel::HandleCraftButtonClick()
{
    // The quantity is fixed at one, and the id is read at the click, not stored from the last
    // refresh.
    _craft.StartCraft(_workshopId, _product->Id(), 1);
}

void ToolUpgradeWorldObjectWindowViewModel::HandleStopCraftButtonClick()
{
    OrvoLogger::LogError("Crafting of tools cannot be stopped!");
}

void ToolUpgradeWorldObjectWindowViewModel::ShowRecipe(const ItemCraftSettings* recipe)
{
    // Each idle refresh makes a new view model from the recipe's id; null empties the property,
    // which takes the prices away.
    Replace(_toolUpgradeAvailableViewModel,
        recipe ? Make<ToolUpgradeAvailableViewModel>(_inventory, _settings, recipe->id) : nullptr);
}

void ToolUpgradeWorldObjectWindowViewModel::Dispose()
{
    CraftWorldObjectWindowViewModelBase::Dispose();
    // The base knows nothing of this property, so it is cleared here.
    Replace(_toolUpgradeAvailableViewModel, nullptr);
}

void ToolUpgradeWorldObjectWindowViewModel::HideWindow()
{
    _ui.HideWorldObjectWindow<ToolUpgradeWorldObjectWindow>(*_workshop->GetUIOwner());
}

void ToolUpgradeWorldObjectWindowViewModel::OnClaimButtonClicked()
{
    // The panel's view model reads the main tool while being constructed, so it must be made after
    // the claim has gone through.
    _ui.ShowUnderlyingPanel<ToolUpgradedPanel>().Init(
        Make<ToolUpgradedPanelViewModel>(_models, *_workshop->GetUIOwner()));
}

void ToolUpgradeWorldObjectWindow::Describe(Fields& fields)
{
    CraftWorldObjectWindowBase::Describe(fields);
    fields.Optional("toolUpgradeAvailableView", _toolUpgradeAvailableView);
    fields.Add("craftUnavailableButton", _craftUnavailableButton);
}

void ToolUpgradeWorldObjectWindow::Init(const Ref<ToolUpgradeWorldObjectWindowViewModel>& viewModel)
{
    CraftWorldObjectWindowBase::Init(viewModel);
    const PartBinder bind(*this, *this);
    // The sub-view is registered as optional, so the handle may be empty and is tested before it
    // is dereferenced.
    if (_toolUpgradeAvailableView) {
        bind.SubView(viewModel->GetToolUpgradeAvailableViewModel(), *_toolUpgradeAvailableView);
    }
    bind.Popping(viewModel->IsCraftUnavailableButtonVisible(), *_craftUnavailableButton);
}

}
