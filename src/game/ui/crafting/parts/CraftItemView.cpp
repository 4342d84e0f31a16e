#include "game/ui/crafting/parts/CraftItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

CraftItemViewModel::CraftItemViewModel(const SettingsModel& settings, ItemId item, int amount, Color color)
    : icon(settings.Local().Items().IconOf(item))
    , tierIcon(settings.Local().ItemBackground().GetBackgroundForCategory(
          item, settings.Local().Items().CategoryOf(item), Rarity{}))
    , count(fmt::to_string(amount))
    , countColor(color)
{
}

CraftResultingItemViewModel::CraftResultingItemViewModel(
    const SettingsModel& settings, ItemId item, int maxItemsCanBeCrafted, int selectedCount, bool checkSufficiency)
    : CraftItemViewModel(settings, item, selectedCount,
        checkSufficiency && maxItemsCanBeCrafted <= 0 ? CountColors::Plain : CountColors::Enough)
{
    showOutline = true;
}

ItemRequiredForCraftViewModel::ItemRequiredForCraftViewModel(const SettingsModel& settings,
    const InventoryModel& inventory, const ItemCraftRequirement& requirement, int selectedCount, bool checkSufficiency)
    : CraftItemViewModel(settings, requirement.id, selectedCount * requirement.amount)
{
    if (checkSufficiency && !inventory.HasEnough(requirement.id, requirement.amount)) {
        count = fmt::to_string(inventory.AmountOf(requirement.id));
        countColor = CountColors::NotEnough;
    }
}

CraftCompletedViewModel::CraftCompletedViewModel(const SettingsModel& settings, const ICraftingItem& craftingItem)
    : CraftItemViewModel(settings, craftingItem.GetItemId(), craftingItem.Count())
{
}

void CraftItemView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
    fields.Add("tierIcon", _tierIcon);
    fields.Add("countLabel", _countLabel);
    fields.Add("outline", _outline);
}

void CraftItemView::Init(const Ref<CraftItemViewModel>& viewModel, IReactivePropertyObserver&)
{
    _icon->SetSprite(viewModel->icon);
    _tierIcon->Host().SetActive(static_cast<bool>(viewModel->tierIcon));
    _tierIcon->SetSprite(viewModel->tierIcon);
    _countLabel->SetText(viewModel->count);
    _countLabel->SetColor(viewModel->countColor);
    _outline->SetActive(viewModel->showOutline);
}

}
