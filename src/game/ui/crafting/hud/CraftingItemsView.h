#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/hud/CraftingItemView.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Every batch but the forge's, which the tool widget shows.
class CraftingItemsViewModel final : public ViewModel {
public:
    using Items = std::vector<Ref<CraftingItemViewModel>>;

    explicit CraftingItemsViewModel(IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCogsIconVisible() const { return _isCogsIconVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsContentVisible() const { return _isContentVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsBubbleVisible() const { return _isBubbleVisible; }
    /// Rebuilt at every batch's start, end and claim, folded or not; emptied when the list folds.
    [[nodiscard]] const IReactiveProperty<Items>& ItemsViewModels() const { return _itemsViewModels; }

    void HandleShowAllButtonClick();
    void HandleJoystickInput();
    void Dispose() override;

private:
    /// What the folded button tells about the batches.
    struct CraftingInfo {
        bool HasCraftingItems = false;
        bool HasNotClaimedItems = false;
        bool AreAllItemsCrafted = true;
    };

    void Refresh();
    [[nodiscard]] CraftingInfo CollectCraftingInfo() const;
    void UpdateState(const CraftingInfo& info);
    void UpdateItems();
    void DisposeItems() const;
    /// The folded list's rows keep their disposed view models: nothing redraws them out of sight.
    void EmptyItems();

    IModelsHolder& _models;
    ReactiveProperty<bool> _isVisible;
    ReactiveProperty<bool> _isCogsIconVisible;
    ReactiveProperty<bool> _isContentVisible;
    ReactiveProperty<bool> _isBubbleVisible;
    ReactiveProperty<Items> _itemsViewModels;
};

/// The HUD's button that unfolds into the list of batches.
class CraftingItemsView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftingItemsViewModel> viewModel, IReactivePropertyObserver& observer);
    void OnJoystickInput();

private:
    void OnCreate() override;
    /// Only while the rows can be seen: a folded list is redrawn when it unfolds.
    void TryRedrawItems(const CraftingItemsViewModel::Items& items, IReactivePropertyObserver& observer);

    Handle<SceneObject> _contentRoot;
    Handle<UIButton> _showAllButton;
    Handle<SceneObject> _notificationBubble;
    Handle<SceneObject> _cogsIcon;
    ViewRows<CraftingItemView> _instantiatedItems;
    Ref<CraftingItemsViewModel> _viewModel;
};

}
