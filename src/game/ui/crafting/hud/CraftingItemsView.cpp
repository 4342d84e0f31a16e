/*
 * Keeps a foldable HUD list of running and finished batches. Craft events lead to Refresh, which
 * first sums the batches up into the flags of the folded button and then builds a fresh row model
 * for each listed batch. The view passes those models on to its rows only while the content root
 * is active, so the visibility flag has to change before the items do. The list model owns the row
 * models and disposes them before it replaces or drops them.
 */
#include "game/ui/crafting/hud/CraftingItemsView.h"

#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

CraftingItemsViewModel::CraftingItemsViewModel(IModelsHolder& models)
    : _models(models)
{
    // The events below report later changes only, so the batches that already exist are read here.
    Refresh();
    // The tool widget shows the forge's upgrades, so they leave the list as it is.
    const auto refreshUnlessForge = [this](WorkshopId workshop, auto&&...) {
        // The trailing parameter pack takes whatever else an event passes, so one handler serves
        // all three events.
        if (workshop != WorkshopId::Chimney) {
            Refresh();
        }
    };
    auto& craft = models.Get<CraftModel>();
    craft.CraftStarted.Subscribe(this, refreshUnlessForge);
    craft.CraftFinished.Subscribe(this, refreshUnlessForge);
    craft.CraftedItemsClaimed.Subscribe(this, refreshUnlessForge);
}

void CraftingItemsViewModel::HandleShowAllButtonClick()
{
    // The flag goes first: on unfolding, the content root is then active when the new items arrive
    // and the rows are drawn. On folding it is already inactive, so the emptied list causes no
    // redraw.
    _isContentVisible.SetValue(!_isContentVisible.Value());
    if (_isContentVisible.Value()) {
        UpdateItems();
    } else {
        EmptyItems();
    }
}

void CraftingItemsViewModel::HandleJoystickInput()
{
    // Folds without looking at the current state, so repeated input while the list is folded does
    // no harm.
    _isContentVisible.SetValue(false);
    EmptyItems();
}

void CraftingItemsViewModel::Dispose()
{
    ViewModel::Dispose();
    // This model made the row models, so it also has to end them.
    DisposeItems();
}

void CraftingItemsViewModel::Refresh()
{
    UpdateState(CollectCraftingInfo());
    UpdateItems();
}

CraftingItemsViewModel::CraftingInfo CraftingItemsViewModel::CollectCraftingInfo() const
{
    CraftingInfo info;
    for (const auto& [workshop, batch] : _models.Get<CraftModel>().GetAllCraftingItems()) {
        if (workshop == WorkshopId::Chimney) {
            continue;
        }
        info.HasCraftingItems = true;
        // One crafted and one running batch give HasNotClaimedItems true and AreAllItemsCrafted
        // false, so the bubble and the cogs both show. With no batch the defaults stay, and the
        // widget, the bubble and the cogs are all hidden.
        info.HasNotClaimedItems = info.HasNotClaimedItems || batch->IsCrafted();
        info.AreAllItemsCrafted = info.AreAllItemsCrafted && batch->IsCrafted();
    }
    return info;
}

void CraftingItemsViewModel::UpdateState(const CraftingInfo& info)
{
    _isVisible.SetValue(info.HasCraftingItems);
    _isBubbleVisible.SetValue(info.HasNotClaimedItems);
    _isCogsIconVisible.SetValue(!info.AreAllItemsCrafted);
}

void CraftingItemsViewModel::UpdateItems()
{
    // Old rows must be disposed while the property still holds them; after SetValue below they can
    // no longer be reached from here.
    DisposeItems();
    const ItemsSettings& catalogue = _models.Get<SettingsModel>().Local().Items();
    Items items;
    for (const auto& [workshop, batch] : _models.Get<CraftModel>().GetAllCraftingItems()) {
        if (catalogue.CategoryOf(batch->GetItemId()) != ItemCategory::GatheringTool) {
            // The row model finds its batch again by the workshop id, so the batch itself is not
            // passed on.
            items.push_back(Make<CraftingItemViewModel>(_models, workshop));
        }
    }
    _itemsViewModels.SetValue(std::move(items));
}

void CraftingItemsViewModel::DisposeItems() const
{
    for (const auto& item : _itemsViewModels.Value()) {
        item->Dispose();
    }
}

void CraftingItemsViewModel::EmptyItems()
{
    DisposeItems();
    _itemsViewModels.SetValue({});
}

void CraftingItemsView::Describe(Fields& fields)
{
    fields.Add("contentRoot", _contentRoot);
    fields.Add("showAllButton", _showAllButton);
    fields.Add("notificationBubble", _notificationBubble);
    fields.Add("cogsIcon", _cogsIcon);
    fields.Add("items", _instantiatedItems);
}

void CraftingItemsView::OnCreate()
{
    _showAllButton->OnClick.Subscribe(this, [this] { _viewModel->HandleShowAllButtonClick(); });
}

void CraftingItemsView::Init(Ref<CraftingItemsViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsVisible(), Host());
    bind.Active(_viewModel->IsCogsIconVisible(), *_cogsIcon);
    // Bound ahead of the items, whose handler asks whether this root is active.
    bind.Active(_viewModel->IsContentVisible(), *_contentRoot);
    bind.Active(_viewModel->IsBubbleVisible(), *_notificationBubble);
    // The handler keeps a reference to the observer, which must live as long as this subscription.
    observer.Subscribe(_viewModel->ItemsViewModels(), this,
        [this, &observer](const CraftingItemsViewModel::Items& items) { TryRedrawItems(items, observer); });
}

void CraftingItemsView::TryRedrawItems(const CraftingItemsViewModel::Items& items, IReactivePropertyObserver& observer)
{
    if (_contentRoot->IsActive()) {
        _instantiatedItems.Redraw(items, observer);
    }
}

void CraftingItemsView::OnJoystickInput()
{
    // Joystick input may arrive before Init has supplied a model, and is then ignored.
    if (_viewModel) {
        _viewModel->HandleJoystickInput();
    }
}

}
