#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemId.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"
#include "game/ui/items/ViewList.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class AbstractExpeditionModel;
class ExpeditionsModel;
class InventoryModel;
class PlexoraModel;
class SettingsModel;
class StoreModel;
class StoreProduct;
class UIModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class AdIcon;
class InventoryItemView;
class InventoryItemViewComponent;
class ItemForeverBoostButtonView;
class ItemForeverBoostButtonViewModel;
class ItemPreviewViewModel;

/// What a rewarded video adds to a won run, and what it paid once it has.
class GetMoreExpeditionResourcesViewModel final : public ViewModel {
public:
    GetMoreExpeditionResourcesViewModel(
        StoreModel& store, const SettingsModel& settings, AbstractExpeditionModel& expeditions, PlexoraModel& plexora);

    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] const std::string& ItemsAdReward() const { return _itemsAdReward; }
    [[nodiscard]] const Asset<Sprite>& ItemsAdSprite() const { return _itemsAdSprite; }
    [[nodiscard]] const IReactiveProperty<bool>& WasAdWatched() const { return _wasAdWatched; }
    /// While no video is ready for the run's placement.
    [[nodiscard]] const IReactiveProperty<bool>& IsAdLoadingVisible() const { return _isAdLoadingVisible; }
    [[nodiscard]] const Ref<ItemPreviewViewModel>& BonusItemPreviewViewModel() const { return _bonusItemPreview; }
    /// Sells the product that doubles the run's resource for good.
    [[nodiscard]] const Ref<ItemForeverBoostButtonViewModel>& ItemsForeverBoostButtonViewModel() const
    {
        return _itemsForeverBoostButton;
    }

    void HandleWatchAdForItemsButtonClick();

private:
    AbstractExpeditionModel& _expeditions;
    bool _isCompleted = false;
    std::string _itemsAdReward;
    Asset<Sprite> _itemsAdSprite;
    ReactiveProperty<bool> _wasAdWatched;
    ReactiveProperty<bool> _isAdLoadingVisible;
    Ref<ItemPreviewViewModel> _bonusItemPreview;
    Ref<ItemForeverBoostButtonViewModel> _itemsForeverBoostButton;
};

class GetMoreExpeditionResourcesView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<GetMoreExpeditionResourcesViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void ShowWatched(bool wasWatched, bool animate);

    Handle<Text> _amountLabel;
    Handle<UIButton> _getMoreButton;
    Handle<InventoryItemView> _receivedItemView;
    Handle<Image> _checkmarkImage;
    Handle<Image> _adItemImage;
    Handle<AdIcon> _adIcon;
    Handle<ItemForeverBoostButtonView> _itemsForeverBoostButton;
    Ref<GetMoreExpeditionResourcesViewModel> _viewModel;
};

/// A run's loot, as cell view models by category.
using ExpeditionLootLists = std::vector<std::pair<ItemCategory, std::vector<Ref<IInventoryItemViewModel>>>>;

/// The loot of a scene expedition, and the ways to leave it or play on. The game stands still while it is up.
class ExpeditionResultsWindowViewModel final : public ViewModel {
public:
    ExpeditionResultsWindowViewModel(UIModel& ui, const SettingsModel& settings, ExpeditionsModel& expeditions,
        InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora);

    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    /// Every category, in ascending order, with or without loot.
    [[nodiscard]] const ExpeditionLootLists& ItemLists() const { return _itemLists; }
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

private:
    [[nodiscard]] std::vector<Ref<IInventoryItemViewModel>> ItemListOf(ItemCategory category) const;
    void OnPurchaseCompleted(const StoreProduct& product);

    UIModel& _uiModel;
    const SettingsModel& _settingsModel;
    ExpeditionsModel& _expeditionsModel;
    InventoryModel& _inventoryModel;
    StoreModel& _storeModel;
    bool _isCompleted = false;
    ExpeditionLootLists _itemLists;
    ReactiveProperty<bool> _wasResourceMultiplierPurchased;
    Ref<GetMoreExpeditionResourcesViewModel> _getMoreResources;
};

class ExpeditionResultsWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ExpeditionResultsWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingCompleted() override;
    void OnHidingStarted() override;
    void Redraw();
    void Draw(ItemCategory category, const std::vector<Ref<IInventoryItemViewModel>>& items);

    Handle<UIButton> _closeButton;
    Handle<UIButton> _leaveButton;
    Asset<Template> _commonItemPrototype;
    Asset<Template> _equipmentItemPrototype;
    Handle<SceneObject> _completedPanel;
    Handle<SceneObject> _commonLootHolder;
    Handle<SceneObject> _uniqueItemsLootHolder;
    Handle<SceneObject> _resourcesLootHolder;
    Handle<SceneObject> _emptyLoot;
    Handle<GetMoreExpeditionResourcesView> _getMoreView;
    std::map<ItemCategory, ViewList<InventoryItemViewComponent>> _instantiatedItemViews;
    Ref<ExpeditionResultsWindowViewModel> _viewModel;
};

}
