/*
 * Sorts what the player collected on an expedition into item cells by category and draws them in
 * the results window. The view model takes the loot from ExpeditionsModel and asks the inventory
 * for the category of an item. The window redraws from the finished lists in two passes. Leaving
 * goes through ExpeditionsModel and hiding through UIModel, as two separate steps.
 */
#include "game/ui/expeditions/ExpeditionResultsWindow.h"

#include "game/expeditions/ExpeditionsModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

ExpeditionResultsWindowViewModel::ExpeditionResultsWindowViewModel(UIModel& ui, const SettingsModel& settings,
    ExpeditionsModel& expeditions, InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora)
    : RunResultsWindowViewModel(ui, settings, expeditions, inventory, store, plexora)
    , _expeditionsModel(expeditions)
{
    // Called from this constructor because a virtual call made while the base is being constructed
    // would not reach the ItemListOf below, and _expeditionsModel is bound only after the base is
    // done.
    BuildItemLists();
}

std::vector<Ref<IInventoryItemViewModel>> ExpeditionResultsWindowViewModel::ItemListOf(ItemCategory category) const
{
    if (!_expeditionsModel.IsExpeditionActive()) {
        return {};
    }
    if (category == ItemCategory::Equipment) {
        return EquipmentCells(_expeditionsModel.GetCollectedEquipments());
    }
    // As collected: the coins that the product doubles come in as a gain of their own.
    std::vector<Ref<IInventoryItemViewModel>> cells;
    for (const auto& [id, amount] : _expeditionsModel.GetCollectedItems()) {
        // An id that the inventory cannot resolve is left out; the null test has to come before
        // Category().
        if (const auto item = _inventoryModel.Get(id); item && item->Category() == category) {
            cells.push_back(Make<ItemPreviewViewModel>(id, amount, _settingsModel));
        }
    }
    return cells;
}

void ExpeditionResultsWindowViewModel::Leave()
{
    _expeditionsModel.ExitExpedition();
}

void ExpeditionResultsWindowViewModel::Hide()
{
    _uiModel.HideWindow<ExpeditionResultsWindow>(HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void ExpeditionResultsWindow::Describe(Fields& fields)
{
    RunResultsWindow::Describe(fields);
    fields.Add("uniqueItemsLootHolder", _uniqueItemsLootHolder);
    fields.Add("emptyLoot", _emptyLoot);
}

void ExpeditionResultsWindow::Redraw()
{
    const auto& lists = _viewModel->ItemLists();
    // Coins and gems lead the resources.
    for (const auto& [category, items] : lists) {
        if (category == ItemCategory::Currency) {
            Draw(category, items);
        }
    }
    bool hasLoot = false;
    for (const auto& [category, items] : lists) {
        // Currency counts as loot too, so a run that brought only coins does not show the empty
        // message.
        hasLoot = hasLoot || !items.empty();
        if (category != ItemCategory::Currency) {
            Draw(category, items);
        }
    }
    _emptyLoot->SetActive(!hasLoot);
}

SceneObject& ExpeditionResultsWindow::HolderOf(ItemCategory category) const
{
    return category == ItemCategory::UniqueResource ? *_uniqueItemsLootHolder : RunResultsWindow::HolderOf(category);
}

}
