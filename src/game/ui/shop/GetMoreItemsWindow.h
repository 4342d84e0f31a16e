/*
 * Pairs three view models with the views that show them: the window's view model holds one for the
 * video offer and one for the gem offer, and the window has a child view for each. All three are
 * built for the same item and total requirement, and they keep the inventory and UI models by
 * reference, so those models must outlive them. Values that change while the window is open are
 * reactive properties, while the offered amounts and the icon are plain values that send no
 * notice. The child views get their view model and an observer through Init.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "game/bridges/AdPlacement.h"
#include "game/items/ItemId.h"
#include "game/ui/common/BoundWindow.h"
#include "game/ui/common/PriceView.h"
#include "game/ui/crafting/parts/RewardedVideo.h"

namespace Dustreach {
// The models appear below only as references, so forward declarations are enough. RewardedVideo is
// different: an inline getter calls into it, so its full header is needed.
class InventoryModel;
class PlexoraModel;
class SettingsModel;
class UIFacadeModel;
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

/// A fixed amount of the item for a rewarded video.
class GetItemsForAdViewModel final : public ViewModel {
public:
    GetItemsForAdViewModel(ItemId item, AdPlacement placement, int totalRequirement, const SettingsModel& settings,
        UIModel& ui, PlexoraModel& plexora, InventoryModel& inventory);

    [[nodiscard]] const std::string& ItemsCount() const { return _itemsCount; }
    // Passes on the video's own flag instead of keeping a copy, so _video has to be set before
    // this is read, and the returned reference is good only as long as the video lives.
    [[nodiscard]] const IReactiveProperty<bool>& IsAdLoadingVisible() const { return _video->IsLoading(); }

    void HandleWatchAdButtonClick();
    void Dispose() override;

private:
    void Reward();

    Ref<RewardedVideo> _video;
    InventoryModel& _inventoryModel;
    UIModel& _uiModel;
    ItemId _rewardItemId;
    int _totalRequirement;
    AdPlacement _adPlacement;
    int _itemsCountGivenPerWatch;
    // Kept as a member because ItemsCount() returns a reference to it. It is plain text, so a view
    // that has already read it is not told of a later change.
    std::string _itemsCount;
};

/// A fixed amount of the item for gems.
class GetItemsForDiamondsViewModel final : public ViewModel {
public:
    GetItemsForDiamondsViewModel(ItemId item, int totalRequirement, const SettingsModel& settings, UIModel& ui,
        InventoryModel& inventory, UIFacadeModel& facade);

    [[nodiscard]] const std::string& ItemsCount() const { return _itemsCount; }
    // Hands out the price's view model whole, so that the price view can bind to it directly. Copy
    // the Ref to keep it beyond this object's life.
    [[nodiscard]] const Ref<PriceViewModel>& GetPriceViewModel() const { return _priceViewModel; }
    /// Follows the player's gems while the window is open.
    [[nodiscard]] const IReactiveProperty<bool>& IsAffordable() const { return _isAffordable; }

private:
    void Buy();
    void UpdateAffordability();

    InventoryModel& _inventoryModel;
    UIModel& _uiModel;
    UIFacadeModel& _facade;
    ItemId _rewardItemId;
    int _totalRequirement;
    int _itemsCountGivenPerPurchase = 0;
    int _price = 0;
    std::string _itemsCount;
    Ref<PriceViewModel> _priceViewModel;
    // Written only inside this class. Views receive it as a const IReactiveProperty, which lets
    // them follow the value but not set it.
    ReactiveProperty<bool> _isAffordable;
};

// Holds both offers and the player's progress towards the requirement. Whether an offer shows is a
// separate flag from whether it exists, so views should go by the flags and not by the Refs.
class GetMoreItemsWindowViewModel final : public ViewModel {
public:
    GetMoreItemsWindowViewModel(ItemId item, int totalRequirement, AdPlacement placement, const SettingsModel& settings,
        InventoryModel& inventory, UIModel& ui, PlexoraModel& plexora, UIFacadeModel& facade);

    [[nodiscard]] const Asset<Sprite>& ItemsIcon() const { return _itemsIcon; }
    [[nodiscard]] const Ref<GetItemsForAdViewModel>& GetItemsForAd() const { return _forAd; }
    [[nodiscard]] const Ref<GetItemsForDiamondsViewModel>& GetItemsForDiamonds() const { return _forGems; }
    [[nodiscard]] const IReactiveProperty<bool>& IsGiveForGemsViewVisible() const { return _isGiveForGemsViewVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsGiveForAdViewVisible() const { return _isGiveForAdViewVisible; }
    // The number and its text are two properties, each with its own observers, so a change of one
    // has to be matched by a change of the other to keep bar and label in step.
    [[nodiscard]] const IReactiveProperty<float>& Progress() const { return _progress; }
    [[nodiscard]] const IReactiveProperty<std::string>& ProgressText() const { return _progressText; }

    void HandleCloseButtonClick();
    void Dispose() override;

private:
    void UpdateProgress();

    ItemId _rewardItemId;
    int _totalRequirement;
    InventoryModel& _inventoryModel;
    UIModel& _uiModel;
    Asset<Sprite> _itemsIcon;
    Ref<GetItemsForAdViewModel> _forAd;
    Ref<GetItemsForDiamondsViewModel> _forGems;
    ReactiveProperty<float> _progress;
    ReactiveProperty<std::string> _progressText;
    ReactiveProperty<bool> _isGiveForGemsViewVisible;
    ReactiveProperty<bool> _isGiveForAdViewVisible;
};

/// The video offer of the get-more window.
class GetItemsForAdView final : public Component {
public:
    void Describe(Fields& fields) override;
    // This is a plain component and not a BoundWindow, so the observer has to come from outside. A
    // bound window can pass itself, as ShopWindow does for its cards.
    void Init(Ref<GetItemsForAdViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<UIButton> _watchAdButton;
    Handle<Text> _itemsCountLabel;
    Handle<SceneObject> _adLoadingRoot;
    Handle<SceneObject> _adReadyRoot;
    Ref<GetItemsForAdViewModel> _viewModel;
};

/// The gem offer of the get-more window.
class GetItemsForDiamondsView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<GetItemsForDiamondsViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<PriceView> _priceView;
    Handle<Text> _itemsCountLabel;
    Ref<GetItemsForDiamondsViewModel> _viewModel;
};

/// Offers two ways to top up an item that the player is short of, and closes once there is enough.
class GetMoreItemsWindow final : public BoundWindow<GetMoreItemsWindowViewModel> {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnBound() override;

    Handle<UIButton> _closeButton;
    Handle<Image> _progressImage;
    Handle<Text> _progressLabel;
    Handle<GetItemsForAdView> _getItemsForAdView;
    Handle<GetItemsForDiamondsView> _getItemsForDiamondsView;
    // The view model has a single icon, while the window can hold several images that show it.
    std::vector<Handle<Image>> _itemIcons;
};

}
