/*
 * Declares the resources packs window and the view model behind it. The view model builds its
 * whole list on construction, so the window reads finished data from it and calls back only to
 * close.
 */
#pragma once

#include "game/ui/shop/ItemForeverBoostButton.h"
#include "game/ui/shop/packs/ResourcesPackView.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class InventoryModel;
class UIModel;
}

namespace Dustreach::UI {

/// Every resources pack of the store, sized as for the windmill before its first upgrade, and the two boosts that
/// double an item for good.
class ResourcesPacksWindowViewModel final : public ViewModel {
public:
    // Only the UI model is kept here; the other arguments are passed on to the packs and the
    // boosts.
    ResourcesPacksWindowViewModel(StoreModel& store, const SettingsModel& settings, InventoryModel& inventory,
        const IStatisticsStorage& statistics, UIModel& ui);

    // In the order of the store's products, without those that had no settings, so it may be
    // empty.
    [[nodiscard]] const std::vector<Ref<ResourcesPackViewModel>>& PacksViewModels() const { return _packsViewModels; }
    [[nodiscard]] const Ref<ItemForeverBoostButtonViewModel>& CrystalsForeverBoostButtonViewModel() const
    {
        return _crystals;
    }
    [[nodiscard]] const Ref<ItemForeverBoostButtonViewModel>& CoinsForeverBoostButtonViewModel() const
    {
        return _coins;
    }

    void HandleCloseButtonClick();

private:
    std::vector<Ref<ResourcesPackViewModel>> _packsViewModels;
    Ref<ItemForeverBoostButtonViewModel> _crystals;
    Ref<ItemForeverBoostButtonViewModel> _coins;
    // Held by reference, so the UI model must outlive this view model.
    UIModel& _uiModel;
};

class ResourcesPacksWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ResourcesPacksWindowViewModel> viewModel);

private:
    void OnCreate() override;

    Handle<UIButton> _closeButtonClick;
    Asset<Template> _packViewPrototype;
    Handle<SceneObject> _packsViewsHolder;
    Handle<ScrollView> _scrollRect;
    Asset<Template> _itemForeverBoostButtonViewTemplate;
    // Both boost views are empty until the first Init. That tests this one alone before it creates
    // the pair, so the two must be set and reset together.
    Handle<ItemForeverBoostButtonView> _crystalsBonusView;
    Handle<ItemForeverBoostButtonView> _coinsBonusView;
    ViewList<ResourcesPackView> _instantiatedViews;
    Ref<ResourcesPacksWindowViewModel> _viewModel;
};

}
