/*
 * Chooses what a workshop's window shows from the state of that workshop's batch, and handles the
 * claim. UpdateViews is the fork: with a batch, running or finished, ShowBatch fills the progress
 * or completed view; without one, ShowIdle looks up the product's recipe and offers a resource for
 * a video. Both paths hand the recipe, or null, to the derived class through ShowRecipe and then
 * set the stage. The constructor subscribes to the batch, so a change there starts a refresh
 * without a click.
 */
#include "game/ui/crafting/workshop/CraftWorldObjectWindowViewModelBase.h"

#include "audio/Sounds.h"
#include "game/items/InventoryModel.h"
#include "game/items/Item.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/catalogue/ItemsWithAmount.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "game/ui/crafting/parts/CompleteView.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeViewModel.h"
#include "game/world/drops/ItemsDropModel.h"

namespace Dustreach::UI {

// Open is left to the derived constructor, because virtual calls made from here would not reach
// the derived overrides.
CraftWorldObjectWindowViewModelBase::CraftWorldObjectWindowViewModelBase(
    IModelsHolder& models, Workshop& workshop, Ref<IItemIdProvider> product)
    : ICraftWorldObjectWindowViewModel(models, workshop)
    , _craft(models.Get<CraftModel>())
    , _workshop(workshop)
    , _workshopId(workshop.GetWorkshopId())
    , _product(std::move(product))
{
    SubscribeToBatch(_craft, _workshopId, this, [this] { UpdateElementsVisibility(); });
}

void CraftWorldObjectWindowViewModelBase::HandleClaimButtonClick()
{
    // The batch is read before the claim, since the drop needs its item id and count. A batch from
    // the chimney is claimed like the others but gets no 2D drop.
    if (const auto batch = _craft.GetCraftingItem(_workshopId);
        batch && batch->IsCrafted() && _workshopId != WorkshopId::Chimney) {
        _models.Get<Gameplay::ItemsDropModel>().Drop2dItem(
            batch->GetItemId(), batch->Count(), _workshop->CraftResultPosition(), true);
    }
    _craft.ClaimCraftResult(_workshopId);
    Sounds::Play(&Sounds::claim);
    // Runs after ClaimCraftResult, so an override sees the state the claim left. The tool upgrade
    // relies on this: its panel reads the main tool as the new one.
    OnClaimButtonClicked();
}

// A finished batch that is still unclaimed counts as busy too, because the test is whether a batch
// exists and not whether it runs.
bool CraftWorldObjectWindowViewModelBase::IsBusy() const
{
    return static_cast<bool>(_craft.GetCraftingItem(_workshopId));
}

void CraftWorldObjectWindowViewModelBase::UpdateViews()
{
    if (const auto batch = _craft.GetCraftingItem(_workshopId)) {
        // The batch takes precedence over the product: while one exists, the product's id is not
        // even looked at. With no batch and an Undefined product, the views stay as they are.
        ShowBatch(batch);
    } else if (_product->Id() != ItemId::Undefined) {
        ShowIdle();
    }
}

void CraftWorldObjectWindowViewModelBase::ShowIdle()
{
    const ItemCraftSettings* recipe = _settings.Local().Craft().Get(_product->Id());
    if (!recipe) {
        return;
    }
    // Decides whether the Preparing stage is shown as payable. One short input makes it false; a
    // recipe with no inputs counts as payable.
    const bool canPay = std::ranges::all_of(recipe->requirements.AllItems(),
        [this](const ItemCraftRequirement& input) { return _inventory.HasEnough(input.id, input.amount); });
    ShowRecipe(recipe);
    ShowStage(Stage::Preparing, canPay);
    OfferForVideo(
        SelectResourceGivenForAd(*recipe), GetAdditionalItemsAdPlacement(), ResourceMovementSource::RewardedAd);
}

void CraftWorldObjectWindowViewModelBase::ShowBatch(const Ref<ICraftingItem>& batch)
{
    // Null clears the recipe part before the batch's own view is filled.
    ShowRecipe(nullptr);
    if (batch->IsCrafted()) {
        _craftCompletedViewModel.SetValue(Make<CraftCompletedViewModel>(_settings, *batch));
    } else {
        _craftProgressViewModel.SetValue(Make<CraftProgressViewModel>(_models, batch));
    }
    // The exchange stores the new batch and yields the old one, so the skip view model is rebuilt
    // only when the batch has changed. A refresh for the same batch keeps the existing one.
    if (std::exchange(_craftingItem, batch) != batch) {
        Replace(_skipTime, Make<SkipCraftTimeViewModel>(_models, _workshopId));
    }
    ShowStage(batch->IsCrafted() ? Stage::Completed : Stage::Running, false);
    // Undefined stands for no resource: extra inputs are offered only while idle.
    OfferForVideo(ItemId::Undefined, GetAdditionalItemsAdPlacement(), ResourceMovementSource::RewardedAd);
}

// Returns the first eligible input the player is short of. An input is eligible if it is a
// Resource and the settings give a positive amount of it for an ad; others are skipped even when
// short. Say A needs 10 with 10 owned and B needs 5 with 2 owned, both eligible: A may become the
// spare, but B is returned. With 5 of B owned, the result is A if the derived class gives
// resources for met requirements, otherwise Undefined.
ItemId CraftWorldObjectWindowViewModelBase::SelectResourceGivenForAd(const ItemCraftSettings& recipe) const
{
    ItemId spare = ItemId::Undefined;
    for (const ItemCraftRequirement& input : recipe.requirements.AllItems()) {
        if (_settings.Local().Items().CategoryOf(input.id) != ItemCategory::Resource
            || _settings.Local().ItemsGivenForAd().GetAmount(input.id) <= 0) {
            continue;
        }
        if (!_inventory.HasEnough(input.id, input.amount)) {
            return input.id;
        }
        // Only the first covered input is kept, so the recipe's order decides between several.
        if (spare == ItemId::Undefined && GiveResourcesForAdIfRequirementFulfilled()) {
            spare = input.id;
        }
    }
    return spare;
}

}
