/*
 * Fills one cell with an icon, a background, a count and an optional outline. The view models work
 * out their values while they are constructed: the base looks up both sprites and formats the
 * amount, and the subclasses choose amount and colour before handing them down. Init then copies
 * the result into the widgets and subscribes to nothing, so a changed batch size or inventory
 * shows only after a new view model is passed to Init.
 */
#include "game/ui/crafting/parts/CraftItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

namespace {

/// What a batch costs, or, when one product can't be paid for and that is asked, what is owned.
std::pair<int, Color> CostOf(
    const InventoryModel& inventory, const ItemCraftRequirement& requirement, int selectedCount, bool checkSufficiency)
{
    // Tests the price of one product, not of the batch: at 3 each with 2 owned the cell reads 2,
    // in the shortage colour.
    if (checkSufficiency && !inventory.HasEnough(requirement.id, requirement.amount)) {
        return {inventory.AmountOf(requirement.id), ItemRequiredForCraftViewModel::NotEnoughColor};
    }
    // At 3 each for a batch of 4 this gives 12, even when only 5 are owned.
    return {selectedCount * requirement.amount, ItemRequiredForCraftViewModel::EnoughColor};
}

}

ICraftItemViewModel::ICraftItemViewModel(
    const SettingsModel& settings, ItemId item, int amount, Color countColor, bool showOutline)
    : _icon(settings.Local().Items().IconOf(item))
    , _tierIcon(settings.Local().ItemBackground().GetBackgroundForCategory(
          item, settings.Local().Items().CategoryOf(item), Rarity{}))
    , _showOutline(showOutline)
    , _count(fmt::to_string(amount))
    , _countColor(countColor)
{
}

// Only the colour depends on maxItemsCanBeCrafted; the count stays selectedCount, even when none
// can be made.
CraftResultingItemViewModel::CraftResultingItemViewModel(
    const SettingsModel& settings, ItemId item, int maxItemsCanBeCrafted, int selectedCount, bool checkSufficiency)
    : ICraftItemViewModel(settings, item, selectedCount,
        checkSufficiency && maxItemsCanBeCrafted <= 0 ? NotEnoughColor : EnoughColor, true)
{
}

ItemRequiredForCraftViewModel::ItemRequiredForCraftViewModel(const SettingsModel& settings,
    const InventoryModel& inventory, const ItemCraftRequirement& requirement, int selectedCount, bool checkSufficiency)
    : ItemRequiredForCraftViewModel(
        settings, requirement.id, CostOf(inventory, requirement, selectedCount, checkSufficiency))
{
}

// Taking the pair whole lets CostOf run once, so that amount and colour come from the same
// decision.
ItemRequiredForCraftViewModel::ItemRequiredForCraftViewModel(
    const SettingsModel& settings, ItemId item, std::pair<int, Color> cost)
    : ICraftItemViewModel(settings, item, cost.first, cost.second)
{
}

void CraftItemView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
    fields.Add("tierIcon", _tierIcon);
    fields.Add("countLabel", _countLabel);
    fields.Add("outline", _outline);
}

void CraftItemView::Init(const Ref<ICraftItemViewModel>& viewModel, IReactivePropertyObserver&)
{
    _icon->SetSprite(viewModel->Icon());
    // Set both ways, so that a cell reused for an item without a background hides the old one and
    // a later item brings it back.
    _tierIcon->Host().SetActive(static_cast<bool>(viewModel->TierIcon()));
    _tierIcon->SetSprite(viewModel->TierIcon());
    _countLabel->SetText(viewModel->Count());
    _countLabel->SetColor(viewModel->CountColor());
    _outline->SetActive(viewModel->ShowOutline());
}

}
