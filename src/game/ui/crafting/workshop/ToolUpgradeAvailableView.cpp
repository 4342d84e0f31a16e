/*
 * Builds the title, icon and price rows for the tool to be crafted, and draws them. The view model
 * reads the settings once, in its constructor, and makes a row view model for each requirement
 * taken at the start. The view copies title and icon as fixed values, and passes the observer on
 * to the rows, which follow the inventory themselves.
 */
#include "game/ui/crafting/workshop/ToolUpgradeAvailableView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

ToolUpgradeAvailableViewModel::ToolUpgradeAvailableViewModel(
    InventoryModel& inventory, const SettingsModel& settings, ItemId toolToCraft)
{
    // An id that isn't a gathering tool leaves the title and icon empty, yet its recipe is still
    // read below.
    if (const auto* tool = settings.Local().Items().Find<GatheringToolItemSettings>(toolToCraft)) {
        _title = fmt::format("UPGRADE TO <color=#0FEB7D>LVL {}</color>", tool->level);
        _toolIcon = tool->icon.Get();
    }
    const ItemCraftSettings* recipe = settings.Local().Craft().Get(toolToCraft);
    if (!recipe) {
        return;
    }
    for (const ItemCraftRequirement& requirement : recipe->requirements.AllItems()) {
        // Of two inputs where one has spendOnClaim set, only the other gets a row.
        if (!requirement.spendOnClaim) {
            _requirementsViewModels.push_back(Make<ToolUpgradeRequirementViewModel>(settings, inventory, requirement));
        }
    }
}

void ToolUpgradeAvailableViewModel::Dispose()
{
    // The rows are made here and subscribe to the inventory, so disposal has to be passed on to
    // them.
    ViewModel::Dispose();
    for (const auto& requirement : _requirementsViewModels) {
        requirement->Dispose();
    }
}

void ToolUpgradeAvailableView::Describe(Fields& fields)
{
    fields.Add("titleLabel", _titleLabel);
    fields.Add("toolIcon", _toolIcon);
    fields.Add("requirements", _requirementViews);
}

void ToolUpgradeAvailableView::Init(
    const Ref<ToolUpgradeAvailableViewModel>& viewModel, IReactivePropertyObserver& observer)
{
    _titleLabel->SetText(viewModel->Title());
    _toolIcon->SetSprite(viewModel->ToolIcon());
    // The rows need the observer because their counts and colours are reactive, unlike the title
    // and icon.
    _requirementViews.Redraw(viewModel->RequirementsViewModels(), observer);
}

}
