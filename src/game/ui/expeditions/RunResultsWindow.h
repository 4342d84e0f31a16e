#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "game/items/ItemId.h"
#include "game/ui/common/BoundWindow.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Dustreach {
class AbstractExpeditionModel;
class IEquipment;
class InventoryModel;
class PlexoraModel;
class SettingsModel;
class StoreModel;
class StoreProduct;
class UIModel;
}

namespace Dustreach::UI {

class GetMoreExpeditionResourcesView;
class GetMoreExpeditionResourcesViewModel;
class InventoryItemViewComponent;

/// A run's loot, as cell view models by category: every category, in ascending order, with or without loot.
using RunLootLists = std::vector<std::pair<ItemCategory, std::vector<Ref<IInventoryItemViewModel>>>>;

/// What the results of both kinds of run share: the loot by kind, the video for more of the run's resource, the product
/// that doubles it for good, and the ways to leave the run or play on. The game stands still while it is up.
class RunResultsWindowViewModel : public ViewModel {
public:
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] const RunLootLists& ItemLists() const { return _itemLists; }
    [[nodiscard]] const IReactiveProperty<bool>& WasResourceMultiplierPurchased() const
    {
        return _wasResourceMultiplierPurchased;
    }
    [[nodiscard]] const Ref<GetMoreExpeditionResourcesViewModel>& GetMoreResourcesViewModel() const
    {
        return _getMoreResources;
    }

    void HandleLeaveButtonClick();
    void HandleCloseButtonClick();
    void HandleShowingCompleted();
    void HandleHidingStarted();

protected:
    RunResultsWindowViewModel(UIModel& ui, const SettingsModel& settings, AbstractExpeditionModel& run,
        InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora);

    /// The subclass calls it at the end of its construction, when it can tell each category's list.
    void BuildItemLists();
    [[nodiscard]] virtual std::vector<Ref<IInventoryItemViewModel>> ItemListOf(ItemCategory category) const = 0;
    /// For display only.
    [[nodiscard]] std::vector<Ref<IInventoryItemViewModel>> EquipmentCells(
        const std::vector<Ref<IEquipment>>& pieces) const;
    /// Ends the run and goes back to the story.
    virtual void Leave() = 0;
    /// Closes this window and lets the ones below it be active again.
    virtual void Hide() = 0;

    UIModel& _uiModel;
    const SettingsModel& _settingsModel;
    InventoryModel& _inventoryModel;
    StoreModel& _storeModel;

private:
    void OnPurchaseCompleted(const StoreProduct& product);

    AbstractExpeditionModel& _runModel;
    bool _isCompleted = false;
    RunLootLists _itemLists;
    ReactiveProperty<bool> _wasResourceMultiplierPurchased;
    Ref<GetMoreExpeditionResourcesViewModel> _getMoreResources;
};

/// The window over a run's results. The completed panel and the video show only for a run whose goals are met.
class RunResultsWindow : public BoundWindow<RunResultsWindowViewModel> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnShowingCompleted() override;
    void OnHidingStarted() override;
    void OnBound() override;
    /// What only one kind of run shows, before the loot is drawn.
    virtual void OnResultsBound() {}
    /// Every list in its order.
    virtual void Redraw();
    void Draw(ItemCategory category, const std::vector<Ref<IInventoryItemViewModel>>& items);
    /// Coins and resources have a holder of their own, the rest share one.
    [[nodiscard]] virtual SceneObject& HolderOf(ItemCategory category) const;

    Handle<UIButton> _closeButton;
    Handle<UIButton> _leaveButton;

private:
    Asset<Template> _commonItemPrototype;
    Asset<Template> _equipmentItemPrototype;
    Handle<SceneObject> _completedPanel;
    Handle<SceneObject> _commonLootHolder;
    Handle<SceneObject> _resourcesLootHolder;
    /// What holds both holders; hidden while they are empty.
    Handle<SceneObject> _lootPanel;
    Handle<GetMoreExpeditionResourcesView> _getMoreView;
    std::map<ItemCategory, ViewList<InventoryItemViewComponent>> _instantiatedItemViews;
};

}
