/*
 * Keeps a list of cell view models for each item category and decides when a list has to be built
 * again. Choosing a tab rebuilds its three categories and then publishes them; later, inventory
 * and equipment events rebuild single categories, and only while these are active. The lists of
 * the other tab stay in the map as they were until that tab is chosen again, so they can be out of
 * date in between.
 */
#include "game/ui/items/inventory/ItemListViewModel.h"

#include "game/items/InventoryModel.h"

namespace Dustreach::UI {

ItemListViewModel::ItemListViewModel(InventoryModel& inventory, const SettingsModel& settings,
    InventoryTabType initialTab, InventoryItemViewModel::ClickAction onItemClick)
    : _inventory(inventory)
    , _settings(settings)
    , _onItemClick(std::move(onItemClick))
    , _categoryNames{{ItemCategory::UniqueResource, "UNIQUE ITEMS"}, {ItemCategory::Draft, "DRAFTS"},
          {ItemCategory::Material, "MATERIALS"}, {ItemCategory::StoryItem, "STORY ITEMS"}}
{
    UpdateTab(initialTab);
    inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) { HandleItemChanged(id); });
    inventory.GetEquipmentManager().EquipmentListChanged.Subscribe(
        this, [this] { UpdateIfActive(ItemCategory::Equipment); });
}

void ItemListViewModel::UpdateTab(InventoryTabType tab)
{
    using enum ItemCategory;
    Categories categories = tab == InventoryTabType::Equipment ? Categories{Equipment, Draft, Material}
                                                               : Categories{Resource, UniqueResource, StoryItem};
    // The lists are filled before the categories are published, so that an observer finds each of
    // them ready.
    for (const ItemCategory category : categories) {
        Rebuild(category);
    }
    _activeCategories.SetValue(std::move(categories));
}

void ItemListViewModel::HandleItemChanged(ItemId id)
{
    const Ref<IItem> item = _inventory.Get(id);
    // ItemsOf uses at(), which throws for a category that was never built, so such an item has to
    // be turned away first.
    if (!item || !_itemLists.contains(item->Category())) {
        return;
    }
    // A cell follows its own amount, so only a stack that comes or goes changes the section.
    const bool hasCell =
        std::ranges::any_of(ItemsOf(item->Category()), [id](const auto& cell) { return cell->PreviewItemId() == id; });
    // An amount that goes from 3 to 2 gives true and true, and nothing happens; from 1 to 0 it
    // gives true and false, and the section is rebuilt.
    if (hasCell != (item->Amount() > 0)) {
        UpdateIfActive(item->Category());
    }
}

void ItemListViewModel::UpdateIfActive(ItemCategory category)
{
    if (std::ranges::count(_activeCategories.Value(), category) > 0) {
        _categoryUpdate.SetValue(ItemCategory::Undefined);
        Rebuild(category);
        _categoryUpdate.SetValue(category);
    }
}

void ItemListViewModel::Dispose()
{
    for (const auto& [category, cells] : _itemLists) {
        for (const auto& cell : cells) {
            cell->Dispose();
        }
    }
    ViewModel::Dispose();
}

void ItemListViewModel::Rebuild(ItemCategory category)
{
    // On the first build operator[] creates an empty list, and there is nothing to dispose.
    for (const auto& cell : _itemLists[category]) {
        cell->Dispose();
    }
    _itemLists[category] = category == ItemCategory::Equipment ? SparePieces() : Stacks(category);
}

ItemCellList ItemListViewModel::SparePieces() const
{
    EquipmentList pieces = _inventory.GetEquipmentManager().GetAllUnEquippedItems();
    // Highest rarity first; pieces of equal rarity keep the order in which the manager gave them.
    std::ranges::stable_sort(pieces, std::greater(), [](const auto& piece) { return piece->GetRarityGrade().rarity; });
    ItemCellList cells;
    for (const Ref<IEquipment>& piece : pieces) {
        cells.push_back(Make<EquipmentItemViewModel>(piece, _inventory, _settings, false, _onItemClick, true));
    }
    return cells;
}

ItemCellList ItemListViewModel::Stacks(ItemCategory category) const
{
    ItemCellList cells;
    for (const Ref<IItem>& item : _inventory.ExistingItems()) {
        if (item->Category() == category) {
            cells.push_back(Make<InventoryItemViewModel>(item, _inventory, _settings, true, nullptr, true));
        }
    }
    return cells;
}

}
