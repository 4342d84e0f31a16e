/*
 * Joins the shared job window to a workshop that makes batches of one product. The view model
 * turns button clicks into StartCraft and StopCraft calls on the craft model and swaps the
 * preparing view's model whenever a recipe is to be shown. The window adds the preparing view, the
 * unavailable button and the stop button to those the base binds.
 */
#include "game/ui/crafting/workshop/CraftWorldObjectWindow.h"

#include "game/items/IItemIdProvider.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

CraftWorldObjectWindowViewModel::CraftWorldObjectWindowViewModel(IModelsHolder& models, Workshop& workshop)
    : CraftWorldObjectWindowViewModelBase(models, workshop, Make<SimpleItemIdProvider>(workshop.WorkshopProduct()))
{
    // Called here and not in a base constructor, because it can reach this class's virtual
    // overrides and _craftAvailableViewModel, which exist only by now.
    Open();
}

void CraftWorldObjectWindowViewModel::HandleCraftButtonClick()
{
    const auto& available = _craftAvailableViewModel.Value();
    // The count falls back to 0 when no recipe is on show, so the click then starts nothing.
    if (const int count = available ? available->SelectedItemCount() : 0; count > 0) {
        _craft.StartCraft(_workshopId, _product->Id(), count);
    }
}

void CraftWorldObjectWindowViewModel::HandleStopCraftButtonClick()
{
    _craft.StopCraft(_workshopId);
}

void CraftWorldObjectWindowViewModel::Dispose()
{
    CraftWorldObjectWindowViewModelBase::Dispose();
    Replace(_craftAvailableViewModel, nullptr);
}

void CraftWorldObjectWindowViewModel::ShowRecipe(const ItemCraftSettings* recipe)
{
    // A null recipe or workshop clears the view model. Otherwise a new one is made each time,
    // which also recomputes how many items are still needed.
    Replace(_craftAvailableViewModel,
        recipe && _workshop ? Make<CraftAvailableViewModel>(_models, *_workshop, *recipe) : nullptr);
}

void CraftWorldObjectWindowViewModel::HideWindow()
{
    _ui.HideWorldObjectWindow<CraftWorldObjectWindow>(*_workshop->GetUIOwner());
}

void CraftWorldObjectWindow::Describe(Fields& fields)
{
    CraftWorldObjectWindowBase::Describe(fields);
    fields.Add("craftAvailableView", _craftAvailableView);
    fields.Add("craftUnavailableButton", _craftUnavailableButton);
    fields.Add("stopCraftButton", _stopCraftButton);
}

void CraftWorldObjectWindow::OnCreate()
{
    CraftWorldObjectWindowBase::OnCreate();
    _stopCraftButton->OnClick.Subscribe(this, [this] { _viewModel->HandleStopCraftButtonClick(); });
}

void CraftWorldObjectWindow::Init(Ref<CraftWorldObjectWindowViewModel> viewModel)
{
    // Passed as a copy, not moved, because the parameter is still read below.
    CraftWorldObjectWindowBase::Init(viewModel);
    _viewModel = viewModel.Get();
    const PartBinder bind(*this, *this);
    bind.SubView(viewModel->GetCraftAvailableViewModel(), *_craftAvailableView);
    bind.Popping(viewModel->IsCraftUnavailableButtonVisible(), *_craftUnavailableButton);
    bind.Popping(viewModel->IsStopCraftButtonVisible(), _stopCraftButton->Host());
}

}
