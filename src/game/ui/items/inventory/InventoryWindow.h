/*
 * Declares the inventory window as a set of widget handles around one view model; Init supplies
 * that view model, and the button handlers and the showing and hiding hooks work through it.
 */
#pragma once

#include "game/ui/items/inventory/InventoryWindowViewModel.h"
#include "game/ui/items/inventory/ItemListView.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UI {
class UITogglesGroup;
}

namespace Dustreach::UI {

// A forward declaration suffices for the handle below; the source file includes the full type
// because it calls Init on it.
class ResourcesPanelView;

/// Everything that the player owns: what is worn, around the hero, and the rest in two tabs below.
class InventoryWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<InventoryWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingStarted() override;
    void OnHidingCompleted() override;

    Handle<UIButton> _backButton;
    Handle<UIButton> _mergeButton;
    Handle<SceneObject> _mergeBadge;
    Handle<UIButton> _perksButton;
    Handle<SceneObject> _perksBadge;
    Handle<UITogglesGroup> _tabs;
    Handle<UIButton> _equipmentToggle;
    Handle<UIButton> _resourcesToggle;
    Handle<ItemListView> _itemList;
    Handle<ScrollView> _scrollView;
    Handle<ResourcesPanelView> _resourcesPanel;
    Handle<ToolView> _toolView;
    Handle<CharacterView> _characterView;
    Handle<CombatStatView> _cpStat;
    Handle<CombatStatView> _hpStat;
    Handle<CombatStatView> _atkStat;
    // Init matches entries by slot, so their order here does not matter.
    std::vector<EquipmentSlotPair> _slots;
    Ref<InventoryWindowViewModel> _viewModel;
};

}
