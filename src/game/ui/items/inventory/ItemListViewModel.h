#pragma once

#include "game/items/catalogue/ItemSettings.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"

namespace Dustreach::UI {

enum class InventoryTabType { Equipment, Resources };

/// What the player owns and doesn't wear, as the sections of one tab.
class ItemListViewModel final : public ViewModel {
public:
    using Categories = std::vector<ItemCategory>;

    ItemListViewModel(InventoryModel& inventory, const SettingsModel& settings, InventoryTabType initialTab,
        InventoryItemViewModel::ClickAction onItemClick);

    /// The cells of each category that was built.
    [[nodiscard]] const std::map<ItemCategory, ItemCellList>& ItemLists() const { return _itemLists; }
    /// The titles of the sections that have one: the first section of a tab needs none.
    [[nodiscard]] const std::map<ItemCategory, std::string>& CategoryNames() const { return _categoryNames; }
    /// The shown category whose cells were rebuilt. It passes through `Undefined` first, so that a second rebuild
    /// of the same category is news too.
    [[nodiscard]] const IReactiveProperty<ItemCategory>& CategoryUpdate() const { return _categoryUpdate; }
    [[nodiscard]] const IReactiveProperty<Categories>& ActiveCategories() const { return _activeCategories; }
    [[nodiscard]] const ItemCellList& ItemsOf(ItemCategory category) const { return _itemLists.at(category); }

    void UpdateTab(InventoryTabType tab);
    /// Lets go of every cell too, also of those that no view shows.
    void Dispose() override;

private:
    void HandleItemChanged(ItemId id);
    void UpdateIfActive(ItemCategory category);
    void Rebuild(ItemCategory category);
    [[nodiscard]] ItemCellList SparePieces() const;
    [[nodiscard]] ItemCellList Stacks(ItemCategory category) const;

    InventoryModel& _inventory;
    const SettingsModel& _settings;
    InventoryItemViewModel::ClickAction _onItemClick;
    std::map<ItemCategory, ItemCellList> _itemLists;
    std::map<ItemCategory, std::string> _categoryNames;
    ReactiveProperty<ItemCategory> _categoryUpdate{ItemCategory::Undefined};
    ReactiveProperty<Categories> _activeCategories;
};

}
