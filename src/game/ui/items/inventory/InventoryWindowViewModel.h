#pragma once

#include "game/ui/common/CombatStatView.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/items/inventory/CharacterView.h"
#include "game/ui/items/inventory/EquipmentSlotView.h"
#include "game/ui/items/inventory/ItemListViewModel.h"
#include "game/ui/items/inventory/ToolView.h"

namespace Dustreach {
class UIModel;
}

namespace Dustreach::UI {

/// The window's pieces take their view models from here, and it disposes them when it is released.
class InventoryWindowViewModel final : public ViewModel {
public:
    explicit InventoryWindowViewModel(IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<InventoryTabType>& SelectedTab() const { return _selectedTab; }
    /// False while anything else shows over the inventory.
    [[nodiscard]] const IReactiveProperty<bool>& CharacterEnabled() const { return _characterEnabled; }
    [[nodiscard]] const IReactiveProperty<bool>& IsMergeBadgeVisible() const { return _isMergeBadgeVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsPerksButtonVisible() const { return _isPerksButtonVisible; }
    /// The next primary perk can be bought now.
    [[nodiscard]] const IReactiveProperty<bool>& IsPerksBadgeVisible() const { return _isPerksBadgeVisible; }
    [[nodiscard]] const Ref<ItemListViewModel>& ItemList() const { return _itemList; }

    [[nodiscard]] Ref<ResourcesPanelViewModel> CreateResourcesPanel() const;
    [[nodiscard]] Ref<CombatStatViewModel> CreateStat(CombatStat stat) const;
    [[nodiscard]] Ref<EquipmentSlotViewModel> CreateSlot(EquipmentSlot slot);
    [[nodiscard]] Ref<CharacterViewModel> CreateCharacter() const;
    [[nodiscard]] ToolViewModel CreateTool() const;

    void HandleEquipmentTabButtonClick() { SelectTab(InventoryTabType::Equipment); }
    void HandleResourcesTabButtonClick() { SelectTab(InventoryTabType::Resources); }
    void HandleBackButtonClick();
    void HandleMergeButtonClick();
    void HandlePerksButtonClick();
    void HandleShow();
    void HandleHide();

private:
    [[nodiscard]] InventoryItemViewModel::ClickAction OpenOnClick();
    void SelectTab(InventoryTabType tab);
    void RefreshMergeBadge();
    void RefreshPerksButton();
    void RefreshPerksBadge();

    IModelsHolder& _models;
    UIModel& _ui;
    InventoryModel& _inventory;
    const SettingsModel& _settings;
    ReactiveProperty<InventoryTabType> _selectedTab;
    ReactiveProperty<bool> _characterEnabled{true};
    ReactiveProperty<bool> _isMergeBadgeVisible;
    ReactiveProperty<bool> _isPerksButtonVisible;
    ReactiveProperty<bool> _isPerksBadgeVisible;
    Ref<ItemListViewModel> _itemList;
};

}
