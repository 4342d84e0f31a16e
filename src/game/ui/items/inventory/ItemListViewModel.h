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

    /// A shown category has new cells.
    Event<ItemCategory> CategoryUpdated;

    [[nodiscard]] const IReactiveProperty<Categories>& ActiveCategories() const { return _activeCategories; }
    [[nodiscard]] const ItemCellList& ItemsOf(ItemCategory category) const { return _itemLists.at(category); }
    /// Empty for the first section of a tab, which needs no title.
    [[nodiscard]] static std::string_view CategoryName(ItemCategory category);

    void UpdateTab(InventoryTabType tab);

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
    ReactiveProperty<Categories> _activeCategories;
};

}
