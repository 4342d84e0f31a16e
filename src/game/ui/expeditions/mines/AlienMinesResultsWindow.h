#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/expeditions/mines/AlienMinesConfig.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"
#include "game/ui/items/ViewList.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class AlienMinesModel;
class InventoryModel;
class SettingsModel;
class PlexoraModel;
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

class GetMoreExpeditionResourcesView;
class GetMoreExpeditionResourcesViewModel;
class InventoryItemViewComponent;

/// A mines run's loot by category, crystals and poison first.
using AlienMinesLootLists = std::vector<std::pair<ItemCategory, std::vector<Ref<IInventoryItemViewModel>>>>;

/// What a mines run brought, whether its level was cleared of crystals, the income its boss raises, and, after a
/// death, the revive. The game stands still while it is up.
class AlienMinesResultsWindowViewModel final : public ViewModel {
public:
    AlienMinesResultsWindowViewModel(UIModel& ui, AlienMinesModel& alienMines, const SettingsModel& settings,
        InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora, AlienMinesFailReason failReason);
    ~AlienMinesResultsWindowViewModel() override;

    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] bool IsIdleRewardVisible() const { return _isIdleRewardVisible; }
    [[nodiscard]] bool IsIdleRewardNew() const { return _isIdleRewardNew; }
    [[nodiscard]] bool ShowClearedView() const { return _showClearedView; }
    [[nodiscard]] const std::string& IdleRewardIncreaseText() const { return _idleRewardIncreaseText; }
    [[nodiscard]] AlienMinesFailReason FailReason() const { return _failReason; }
    /// Every category, in ascending order, with or without loot.
    [[nodiscard]] const AlienMinesLootLists& ItemLists() const { return _itemLists; }
    [[nodiscard]] const IReactiveProperty<bool>& WasResourceMultiplierPurchased() const
    {
        return _wasResourceMultiplierPurchased;
    }
    /// The video for more crystals.
    [[nodiscard]] const Ref<GetMoreExpeditionResourcesViewModel>& GetMoreResourcesViewModel() const
    {
        return _getMoreResources;
    }

    void HandleLeaveButtonClick();
    void HandleCloseButtonClick();
    void HandleReviveButtonClick();
    void HandleShowingCompleted();
    void HandleHidingStarted();
    void Dispose() override;

private:
    [[nodiscard]] std::vector<Ref<IInventoryItemViewModel>> ItemListOf(ItemCategory category) const;
    void OnPurchaseCompleted(const StoreProduct& product);

    UIModel& _uiModel;
    AlienMinesModel& _alienMinesModel;
    const SettingsModel& _settingsModel;
    InventoryModel& _inventoryModel;
    StoreModel& _storeModel;
    AlienMinesLootLists _itemLists;
    ReactiveProperty<bool> _wasResourceMultiplierPurchased;
    Ref<GetMoreExpeditionResourcesViewModel> _getMoreResources;
    bool _isCompleted = false;
    bool _isIdleRewardVisible = false;
    bool _isIdleRewardNew = false;
    bool _showClearedView = false;
    std::string _idleRewardIncreaseText;
    AlienMinesFailReason _failReason = AlienMinesFailReason::None;
};

class AlienMinesResultsWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<AlienMinesResultsWindowViewModel> viewModel);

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
    Handle<SceneObject> _resourcesLootHolder;
    Handle<SceneObject> _clearedView;
    Handle<GetMoreExpeditionResourcesView> _getMoreView;
    Handle<Image> _leaveButtonImage;
    Asset<Sprite> _failedStateSprite;
    Asset<Sprite> _completedStateSprite;
    Handle<UIButton> _reviveButton;
    Handle<SceneObject> _loseProgressOnLeaveNotice;
    Handle<SceneObject> _idleRewardObject;
    Handle<SceneObject> _idleNewTag;
    Handle<Text> _idlePerHourLabel;
    std::map<ItemCategory, ViewList<InventoryItemViewComponent>> _instantiatedViews;
    Ref<AlienMinesResultsWindowViewModel> _viewModel;
};

}
