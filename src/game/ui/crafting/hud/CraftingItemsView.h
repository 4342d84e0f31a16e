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
    /// Empty while the list is folded.
    [[nodiscard]] const IReactiveProperty<Items>& ItemsViewModels() const { return _items; }

    void HandleShowAllButtonClick() { Unfold(!_isContentVisible.Value()); }
    void HandleJoystickInput() { Unfold(false); }
    void Dispose() override;

private:
    /// What the folded button tells about the batches.
    struct CraftingInfo {
        bool HasCraftingItems = false;
        bool HasNotClaimedItems = false;
        bool AreAllItemsCrafted = true;
    };

    void Unfold(bool isUnfolded);
    void Refresh();
    [[nodiscard]] CraftingInfo CollectCraftingInfo() const;
    void UpdateState(const CraftingInfo& info);
    void UpdateItems();
    void DisposeItems() const;

    IModelsHolder& _models;
    ReactiveProperty<bool> _isVisible;
    ReactiveProperty<bool> _isCogsIconVisible;
    ReactiveProperty<bool> _isContentVisible;
    ReactiveProperty<bool> _isBubbleVisible;
    ReactiveProperty<Items> _items;
};

/// The HUD's button that unfolds into the list of batches.
class CraftingItemsView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftingItemsViewModel> viewModel, IReactivePropertyObserver& observer);
    void OnJoystickInput();

private:
    void OnCreate() override;

    Handle<SceneObject> _contentRoot;
    Handle<UIButton> _showAllButton;
    Handle<SceneObject> _notificationBubble;
    Handle<SceneObject> _cogsIcon;
    ViewRows<CraftingItemView> _items;
    Ref<CraftingItemsViewModel> _viewModel;
};

}
