/*
 * Supplies what the inventory window shows and handles its buttons. The constructor builds the
 * sub-view models over the shared inventory and settings, fills the badges and flags once, and
 * then subscribes to the model events that refresh them. UI events decide whether the figure is
 * enabled, by asking whether the inventory is the window in front. A click on a piece of equipment
 * opens its card, while the merge and perks buttons open their own windows. HandleShow and
 * HandleHide bracket camera mode, and Dispose releases the sub-view models before the base.
 */
#include "game/ui/items/inventory/InventoryWindowViewModel.h"

#include "game/cinematics/windows/LocationNamePanel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/equipment/EquipmentMerger.h"
#include "game/items/perks/PerksSettingsRemote.h"
#include "game/items/tools/GatheringTool.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/items/CameraMode.h"
#include "game/ui/items/equipment/EquipmentWindow.h"
#include "game/ui/items/inventory/InventoryWindow.h"
#include "game/ui/items/merge/MergeWindow.h"
#include "game/ui/items/perks/PerksWindow.h"

namespace Dustreach::UI {

namespace {

// Null gives false, because dynamic_cast passes null through; with no window on top the figure is
// therefore disabled.
bool IsInventory(const UIEntity* entity)
{
    return dynamic_cast<const InventoryWindow*>(entity) != nullptr;
}

}

// Members initialise in declaration order, whatever order is written here. The item list needs
// _selectedTab and, through OpenOnClick, the UI, inventory and settings references, so these must
// stay declared above it.
InventoryWindowViewModel::InventoryWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _ui(models.Get<UIModel>())
    , _inventory(models.Get<InventoryModel>())
    , _settings(models.Get<SettingsModel>())
    , _itemList(Make<ItemListViewModel>(_inventory, _settings, _selectedTab.Value(), OpenOnClick()))
    , _resourcesPanel(Make<ResourcesPanelViewModel>(
          _models, ResourcesPanelOptions{.categories = {ItemCategory::Currency}, .itemsToExclude = {ItemId::Crystal}}))
    , _cp(Make<CombatStatViewModel>(CombatStat::CombatPower, _inventory, _settings, true))
    , _atk(Make<CombatStatViewModel>(CombatStat::Attack, _inventory, _settings, true))
    , _hp(Make<CombatStatViewModel>(CombatStat::Hp, _inventory, _settings, true))
    , _character(Make<CharacterViewModel>(_settings, _inventory))
    , _tool(models.Get<Gameplay::CharacterGatheringModel>())
    , _merger(Make<EquipmentMerger>(_inventory, _settings))
{
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>()) {
        // A sprite for the slot is what marks it as one to show; enum values without one get no
        // view model.
        if (_settings.Local().ItemBackground().GetSlotSprite(slot)) {
            _slotViewsModels.emplace(slot, Make<EquipmentSlotViewModel>(slot, _inventory, _settings, _ui));
        }
    }
    _characterEnabled.SetValue(true);
    RefreshPerksBadge();
    RefreshPerksButton();
    RefreshMergeBadge();

    _ui.Events().UIEntityShowingStarted.Subscribe(
        this, [this](UIEntity& entity) { _characterEnabled.SetValue(IsInventory(&entity)); });
    // Another window may still be in front when one has gone, so the top is looked up: closing a
    // card that stood over the inventory brings the figure back.
    _ui.Events().UIEntityHidingCompleted.Subscribe(
        this, [this] { _characterEnabled.SetValue(IsInventory(_ui.GetWindowOnTop())); });
    _inventory.GetEquipmentManager().EquipmentListChanged.Subscribe(this, &InventoryWindowViewModel::RefreshMergeBadge);
    // Only an unlock refreshes it: crystals that come in while the window is open do not.
    models.Get<PerksModel>().PerkUnlocked.Subscribe(this, [this] { RefreshPerksBadge(); });
    // The button depends on task progress, so it is checked again with each new task and can
    // change while the window is open.
    models.Get<Gameplay::GameplaySessionModel>().CurrentTaskChanged.Subscribe(this, [this] { RefreshPerksButton(); });
}

void InventoryWindowViewModel::Dispose()
{
    _itemList->Dispose();
    _resourcesPanel->Dispose();
    for (const auto& stat : {_cp, _atk, _hp}) {
        stat->Dispose();
    }
    _character->Dispose();
    for (const auto& [slot, viewModel] : _slotViewsModels) {
        viewModel->Dispose();
    }
    ViewModel::Dispose();
}

void InventoryWindowViewModel::RefreshPerksButton()
{
    _isPerksButtonVisible.SetValue(
        _models.Get<Gameplay::GameplaySessionModel>().HasReachedTask(_settings.Remote().Perks().TaskToUnlockPerks()));
}

void InventoryWindowViewModel::RefreshPerksBadge()
{
    _isPerksBadgeVisible.SetValue(_models.Get<PerksModel>().CanPerkBeUnlocked(PerkTierType::Primary));
}

void InventoryWindowViewModel::RefreshMergeBadge()
{
    _isMergeBadgeVisible.SetValue(_merger->IsAnyMergeAvailable());
}

void InventoryWindowViewModel::SelectTab(InventoryTabType tab)
{
    // Choosing the open tab again leaves the list alone.
    if (tab != _selectedTab.Value()) {
        _selectedTab.SetValue(tab);
        _itemList->UpdateTab(tab);
    }
}

void InventoryWindowViewModel::HandleBackButtonClick()
{
    _ui.HideWindow<InventoryWindow>(HideInHierarchyStrategy::Default);
    _inventory.SetSeenAll();
}

void InventoryWindowViewModel::HandleMergeButtonClick()
{
    // Going to merge counts everything as seen, as going back does; the perks button leaves the
    // marks alone.
    _inventory.SetSeenAll();
    _ui.ShowWindow<MergeWindow>(this, ShowInHierarchyStrategy::HideAllCut,
        [this](MergeWindow& window) { window.Init(Make<MergeWindowViewModel>(_models)); });
}

void InventoryWindowViewModel::HandlePerksButtonClick()
{
    _ui.HideWindow<InventoryWindow>();
    _ui.ShowWindow<PerksWindow>(this, ShowInHierarchyStrategy::HideAllCut,
        [this](PerksWindow& window) { window.Init(Make<PerksWindowViewModel>(_models)); });
}

void InventoryWindowViewModel::HandleShow()
{
    _ui.SwitchToCameraMode();
    // The location's title card belongs to the world: it would stand over the figure and the stats, and its
    // clock stops while the inventory is open.
    _ui.HideOverlayingPanel<LocationNamePanel>();
}

void InventoryWindowViewModel::HandleHide()
{
    LeaveCameraMode(_models);
}

InventoryItemViewModel::ClickAction InventoryWindowViewModel::OpenOnClick()
{
    // Captures the models instead of this, so a cell that outlives the view model can still run
    // it.
    return [&ui = _ui, &inventory = _inventory, &settings = _settings](const Ref<IItem>& item) {
        // Any clicked item is marked as seen, but only equipment has a card, so a click on a
        // resource does no more than this.
        inventory.SetSeen(*item);
        if (const auto piece = item.As<IEquipment>()) {
            ShowEquipmentWindow({piece, ui, inventory, settings});
        }
    };
}

}
