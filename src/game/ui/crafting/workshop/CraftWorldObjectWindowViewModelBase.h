/*
 * Declares the shared half of the workshop windows' view models. The base owns the choice between
 * idle and busy and the claim sequence, both closed to overriding, while a derived class supplies
 * the recipe view, the ad placement, the ad rule and the stop action. Derived constructors pass in
 * the product, which is asked for its id at each idle refresh.
 */
#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "game/bridges/AdPlacement.h"
#include "game/items/IItemIdProvider.h"
#include "game/items/ItemId.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindowBase.h"

namespace Dustreach {
class CraftModel;
class IModelsHolder;
class Workshop;
struct ItemCraftSettings;
}

namespace Dustreach::UI {

/// The window over a workshop, whatever that makes.
class CraftWorldObjectWindowViewModelBase : public ICraftWorldObjectWindowViewModel {
public:
    void HandleClaimButtonClick() final;
    virtual void HandleStopCraftButtonClick() = 0;

protected:
    CraftWorldObjectWindowViewModelBase(IModelsHolder& models, Workshop& workshop, Ref<IItemIdProvider> product);

    [[nodiscard]] virtual AdPlacement GetAdditionalItemsAdPlacement() const = 0;
    [[nodiscard]] virtual bool GiveResourcesForAdIfRequirementFulfilled() const = 0;
    /// Null while the workshop is busy.
    virtual void ShowRecipe(const ItemCraftSettings* recipe) = 0;
    // Optional follow-up to a claim; the default does nothing.
    virtual void OnClaimButtonClicked() {}

    // Held by reference, so the model has to outlive this view model.
    CraftModel& _craft;
    Handle<Workshop> _workshop;
    WorkshopId _workshopId;
    Ref<IItemIdProvider> _product;

private:
    // Final, as is UpdateViews, so a derived window can change what is shown but not when the
    // workshop counts as busy.
    [[nodiscard]] bool IsBusy() const final;
    void UpdateViews() final;
    void ShowIdle();
    void ShowBatch(const Ref<ICraftingItem>& batch);
    [[nodiscard]] ItemId SelectResourceGivenForAd(const ItemCraftSettings& recipe) const;

    /// The batch that the skip buttons are for.
    Ref<ICraftingItem> _craftingItem;
};

}
