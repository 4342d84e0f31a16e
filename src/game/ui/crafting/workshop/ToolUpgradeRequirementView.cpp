/*
 * Shows one required amount and colours it by whether the inventory covers it. The view model
 * computes text and colour at construction and again when the inventory reports a change of its
 * item. The view binds to those two properties, so a change reaches the label without another
 * Init, while the icon is set once.
 */
#include "game/ui/crafting/workshop/ToolUpgradeRequirementView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

ToolUpgradeRequirementViewModel::ToolUpgradeRequirementViewModel(
    const SettingsModel& settings, InventoryModel& inventory, const ItemCraftRequirement& craftRequirement)
    : _inventoryModel(inventory)
    , _craftRequirement(craftRequirement)
    , _icon(settings.Local().Items().IconOf(craftRequirement.id))
{
    // Run before subscribing, so both properties hold values before a view binds to them.
    Update();
    inventory.ItemChanged.Subscribe(this, [this](ItemId item, auto&&...) {
        // The event also reports other items; those are ignored, as they can't change this row.
        if (item == _craftRequirement.id) {
            Update();
        }
    });
}

void ToolUpgradeRequirementViewModel::Update()
{
    _count.SetValue(fmt::to_string(_craftRequirement.amount));
    // With an amount of 20, the text stays "20" however much is owned; just the colour switches.
    _countColor.SetValue(
        _inventoryModel.HasEnough(_craftRequirement.id, _craftRequirement.amount) ? EnoughColor : NotEnoughColor);
}

void ToolUpgradeRequirementView::Describe(Fields& fields)
{
    fields.Add("countLabel", _countLabel);
    fields.Add("itemIcon", _itemIcon);
}

void ToolUpgradeRequirementView::Init(
    Ref<ToolUpgradeRequirementViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Stores the view model in _viewModel, which the bindings below read, so it has to come first.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Tint(_viewModel->CountColor(), *_countLabel);
    bind.Label(_viewModel->Count(), *_countLabel);
    _itemIcon->SetSprite(_viewModel->Icon());
}

}
