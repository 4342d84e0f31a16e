#include "game/ui/crafting/workshop/ToolUpgradeAvailableView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

ToolUpgradeAvailableViewModel::ToolUpgradeAvailableViewModel(
    const InventoryModel& inventory, const SettingsModel& settings, const ItemCraftSettings& recipe)
{
    if (const auto* tool = settings.Local().Items().Find<GatheringToolItemSettings>(recipe.id)) {
        title = fmt::format("UPGRADE TO <color=#0FEB7D>LVL {}</color>", tool->level);
        toolIcon = tool->icon.Get();
    }
    for (const auto& [id, amount] : recipe.requirements.InstantlyRequiredItems()) {
        requirements.push_back(Make<ToolUpgradeRequirementViewModel>(
            settings, inventory, ItemCraftRequirement{.id = id, .amount = amount}));
    }
}

void ToolUpgradeAvailableView::Describe(Fields& fields)
{
    fields.Add("titleLabel", _titleLabel);
    fields.Add("toolIcon", _toolIcon);
    fields.Add("requirements", _requirements);
}

void ToolUpgradeAvailableView::Init(
    const Ref<ToolUpgradeAvailableViewModel>& viewModel, IReactivePropertyObserver& observer)
{
    _titleLabel->SetText(viewModel->title);
    _toolIcon->SetSprite(viewModel->toolIcon);
    _requirements.Redraw(viewModel->requirements, observer);
}

}
