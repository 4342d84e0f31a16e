/*
 * Fills the display of a finished job from a fixed set of values: an icon, a background and a
 * count. The view model gathers them from the settings and the batch when it is built, and the
 * view copies them into its widgets once, without any subscription.
 */
#include "game/ui/crafting/parts/CompleteView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

ICompleteViewModel::ICompleteViewModel(
    Asset<Sprite> objectIcon, Asset<Sprite> tierIcon, bool showTierIcon, std::string countText)
    : _objectIcon(std::move(objectIcon))
    , _tierIcon(std::move(tierIcon))
    , _showTierIcon(showTierIcon)
    , _countText(std::move(countText))
{
}

// Everything is worked out before the base is built and the batch is not kept, so later changes to
// it do not show. The tier icon slot carries the category background, looked up with a default
// Rarity.
CraftCompletedViewModel::CraftCompletedViewModel(const SettingsModel& settings, const ICraftingItem& craftingItem)
    : ICompleteViewModel(settings.Local().Items().IconOf(craftingItem.GetItemId()),
        settings.Local().ItemBackground().GetBackgroundForCategory(
            craftingItem.GetItemId(), settings.Local().Items().CategoryOf(craftingItem.GetItemId()), Rarity{}),
        true, fmt::to_string(craftingItem.Count()))
{
}

void CompleteView::Describe(Fields& fields)
{
    fields.Add("objectIcon", _objectIcon);
    fields.Optional("tierIcon", _tierIcon);
    fields.Optional("countLabel", _countLabel);
}

void CompleteView::Init(const Ref<ICompleteViewModel>& viewModel, IReactivePropertyObserver&)
{
    _objectIcon->SetSprite(viewModel->ObjectIcon());
    // Optional widgets may be missing from a template, so they are tested before use, unlike the
    // icon.
    if (_countLabel) {
        _countLabel->SetText(viewModel->CountText());
    }
    if (_tierIcon) {
        // Set for both outcomes, so a reused view does not keep the visibility of its former
        // model.
        _tierIcon->Host().SetActive(viewModel->ShowTierIcon());
        _tierIcon->SetSprite(viewModel->TierIcon());
    }
}

}
