/*
 * Shows what a run brought back and holds the game still meanwhile. The view model keeps one list
 * of cells per item category, which a subclass supplies, and the window draws each list into the
 * holder for its category. Buying the resource multiplier rebuilds the currency list and then
 * raises a flag, and the window answers that flag by drawing again. The window's show and hide
 * hooks drive the pause through the view model, and the two buttons lift it as well.
 */
#include "game/ui/expeditions/RunResultsWindow.h"

#include "game/expeditions/AbstractExpeditionModel.h"
#include "game/expeditions/Expedition.h"
#include "game/flow/Game.h"
#include "game/items/InventoryModel.h"
#include "game/shop/StoreModel.h"
#include "game/shop/StoreProduct.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/expeditions/GetMoreExpeditionResourcesView.h"

namespace Dustreach::UI {

RunResultsWindowViewModel::RunResultsWindowViewModel(UIModel& ui, const SettingsModel& settings,
    AbstractExpeditionModel& run, InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora)
    : _uiModel(ui)
    , _settingsModel(settings)
    , _inventoryModel(inventory)
    , _storeModel(store)
    , _runModel(run)
{
    const Expedition* expedition = run.ActiveExpedition();
    _isCompleted = expedition && expedition->IsCompleted();
    _wasResourceMultiplierPurchased.SetValue(store.WasNonConsumablePurchased(run.BonusResourceProductName()));
    _getMoreResources = Make<GetMoreExpeditionResourcesViewModel>(store, settings, run, plexora);
    // The flag above covers a product bought earlier; this covers one bought while the results are
    // up.
    store.PurchaseCompleted.Subscribe(this, &RunResultsWindowViewModel::OnPurchaseCompleted);
}

// Kept out of the base constructor because ItemListOf is pure virtual, and a call from there could
// not reach the subclass.
void RunResultsWindowViewModel::BuildItemLists()
{
    // Cleared first, so that a second call replaces the lists and does not double them.
    _itemLists.clear();
    for (const ItemCategory category : EnumValues<ItemCategory>()) {
        // A category without loot still gets its entry, so Redraw visits it too.
        _itemLists.emplace_back(category, ItemListOf(category));
    }
}

std::vector<Ref<IInventoryItemViewModel>> RunResultsWindowViewModel::EquipmentCells(
    const std::vector<Ref<IEquipment>>& pieces) const
{
    std::vector<Ref<IInventoryItemViewModel>> cells;
    for (const Ref<IEquipment>& piece : pieces) {
        cells.push_back(Make<EquipmentItemViewModel>(piece, _inventoryModel, _settingsModel, false, nullptr, false));
    }
    return cells;
}

void RunResultsWindowViewModel::OnPurchaseCompleted(const StoreProduct& product)
{
    // The store reports other products here as well, and those change nothing in the results.
    if (product.name != _runModel.BonusResourceProductName()) {
        return;
    }
    for (auto& [category, cells] : _itemLists) {
        if (category == ItemCategory::Currency) {
            // Only the currency cells are made anew; the other categories keep the view models
            // they have.
            cells = ItemListOf(category);
        }
    }
    // Set last, because the window redraws on this change and reads the lists as it does. Raised
    // earlier, it would draw the old amounts.
    _wasResourceMultiplierPurchased.SetValue(true);
}

void RunResultsWindowViewModel::HandleLeaveButtonClick()
{
    // The game moves again before Leave starts, without waiting for the window to begin hiding.
    Game::Pause(false);
    Leave();
}

void RunResultsWindowViewModel::HandleCloseButtonClick()
{
    Game::Pause(false);
    Hide();
}

void RunResultsWindowViewModel::HandleShowingCompleted()
{
    // The pause starts once the window is fully shown, not while it is still opening.
    Game::Pause(true);
}

void RunResultsWindowViewModel::HandleHidingStarted()
{
    // Lifts the pause also when something other than the two buttons hides the window.
    Game::Pause(false);
}

void RunResultsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("leaveButton", _leaveButton);
    fields.Add("commonItemPrototype", _commonItemPrototype);
    fields.Add("equipmentItemPrototype", _equipmentItemPrototype);
    fields.Add("completedPanel", _completedPanel);
    fields.Add("commonLootHolder", _commonLootHolder);
    fields.Add("resourcesLootHolder", _resourcesLootHolder);
    fields.Add("getMoreView", _getMoreView);
    // A template may lack this panel, so Redraw checks the handle before using it.
    fields.Optional("lootPanel", _lootPanel);
}

void RunResultsWindow::OnCreate()
{
    UIEntity::OnCreate();
    Forward(_closeButton, &RunResultsWindowViewModel::HandleCloseButtonClick);
    Forward(_leaveButton, &RunResultsWindowViewModel::HandleLeaveButtonClick);
}

void RunResultsWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    // With no view model bound, the pause is left as it is.
    if (_viewModel) {
        _viewModel->HandleShowingCompleted();
    }
}

void RunResultsWindow::OnHidingStarted()
{
    UIEntity::OnHidingStarted();
    if (_viewModel) {
        _viewModel->HandleHidingStarted();
    }
}

void RunResultsWindow::OnBound()
{
    // No immediate call is needed, as OnBound ends with a Redraw of its own.
    SubscribeWithoutImmediateCall(_viewModel->WasResourceMultiplierPurchased(), this, [this](bool wasPurchased) {
        if (wasPurchased) {
            Redraw();
        }
    });
    const bool isCompleted = _viewModel->IsCompleted();
    _completedPanel->SetActive(isCompleted);
    _getMoreView->Host().SetActive(isCompleted);
    // For a run that is not completed the view stays hidden and is never given a view model.
    if (isCompleted) {
        _getMoreView->Init(_viewModel->GetMoreResourcesViewModel(), *this);
    }
    OnResultsBound();
    Redraw();
}

void RunResultsWindow::Redraw()
{
    bool hasLoot = false;
    for (const auto& [category, items] : _viewModel->ItemLists()) {
        Draw(category, items);
        // One filled list is enough: two currency cells and no equipment still show the tray.
        hasLoot = hasLoot || !items.empty();
    }
    // A run that brought nothing back shows no empty tray.
    if (_lootPanel) {
        _lootPanel->SetActive(hasLoot);
    }
}

SceneObject& RunResultsWindow::HolderOf(ItemCategory category) const
{
    const bool isResource = category == ItemCategory::Currency || category == ItemCategory::Resource;
    return isResource ? *_resourcesLootHolder : *_commonLootHolder;
}

void RunResultsWindow::Draw(ItemCategory category, const std::vector<Ref<IInventoryItemViewModel>>& items)
{
    // The prototype and the holder are chosen apart. By default equipment has its own prototype
    // but lies in the common holder, while currency uses the common prototype in the resources
    // holder.
    const Template& prototype = category == ItemCategory::Equipment ? *_equipmentItemPrototype : *_commonItemPrototype;
    // The first draw of a category creates its view list in the map, and later draws go through
    // the same one.
    _instantiatedItemViews[category].Show(items, prototype, HolderOf(category),
        [this](InventoryItemViewComponent& view, const Ref<IInventoryItemViewModel>& cell) {
            view.Init(cell, *this, false);
        });
}

}
