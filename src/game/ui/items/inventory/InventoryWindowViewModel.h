#pragma once

#include "game/ui/common/CombatStatView.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/items/inventory/CharacterView.h"
#include "game/ui/items/inventory/EquipmentSlotView.h"
#include "game/ui/items/inventory/ItemListViewModel.h"
#include "game/ui/items/inventory/ToolView.h"

namespace Dustreach {
class EquipmentMerger;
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
    [[nodiscard]] const Ref<ItemListViewModel>& GetItemListViewModel() const { return _itemList; }
    /// The currencies, without crystals.
    [[nodiscard]] const Ref<ResourcesPanelViewModel>& GetResourcesPanelViewModel() const { return _resourcesPanel; }
    /// One for each slot that has an outline to show while it is empty.
    [[nodiscard]] const std::map<EquipmentSlot, Ref<EquipmentSlotViewModel>>& SlotViewsModels() const
    {
        return _slotViewsModels;
    }
    [[nodiscard]] const ToolViewModel& GetToolViewModel() const { return _tool; }
    [[nodiscard]] const Ref<CombatStatViewModel>& CpViewModel() const { return _cp; }
    [[nodiscard]] const Ref<CombatStatViewModel>& AtkViewModel() const { return _atk; }
    [[nodiscard]] const Ref<CombatStatViewModel>& HpViewModel() const { return _hp; }
    [[nodiscard]] const Ref<CharacterViewModel>& GetCharacterViewModel() const { return _character; }

    void HandleEquipmentTabButtonClick() { SelectTab(InventoryTabType::Equipment); }
    void HandleResourcesTabButtonClick() { SelectTab(InventoryTabType::Resources); }
    void HandleBackButtonClick();
    void HandleMergeButtonClick();
    void HandlePerksButtonClick();
    void HandleShow();
    void HandleHide();
    /// Lets go of the sub-view models too, also of any that no view shows.
    void Dispose() override;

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
    ReactiveProperty<bool> _characterEnabled;
    ReactiveProperty<bool> _isMergeBadgeVisible;
    ReactiveProperty<bool> _isPerksButtonVisible;
    ReactiveProperty<bool> _isPerksBadgeVisible;
    Ref<ItemListViewModel> _itemList;
    Ref<ResourcesPanelViewModel> _resourcesPanel;
    Ref<CombatStatViewModel> _cp;
    Ref<CombatStatViewModel> _atk;
    Ref<CombatStatViewModel> _hp;
    Ref<CharacterViewModel> _character;
    std::map<EquipmentSlot, Ref<EquipmentSlotViewModel>> _slotViewsModels;
    ToolViewModel _tool;
    /// Asked only whether any merge can be made; nothing else may use it.
    Ref<EquipmentMerger> _merger;
};

}
