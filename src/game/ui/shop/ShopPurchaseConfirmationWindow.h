/*
 * Separates what is being bought from how the confirmation looks. The window is bound to the base
 * view model alone, so another kind of purchase needs a derived class that fills the protected
 * properties and passes its action to the base constructor, with no change to the window. The
 * action is private and given at construction, so derived classes cannot swap it afterwards.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "game/shop/ShopTiers.h"
#include "game/ui/common/BoundWindow.h"
#include "game/ui/shop/cards/ShopItemViewModel.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach {
class CoinsPurchasesManager;
class DailyDealsPurchasesManager;
class SettingsModel;
class UIModel;
}

namespace Dustreach::UI {

// Forward declarations are enough for the handles held by the window below.
class InventoryItemView;
class EquipmentItemView;

/// What a soft-currency purchase asks the player to confirm. Confirming closes the window before anything is bought,
/// so that what the purchase says shows over the shop.
class ShopPurchaseConfirmationWindowViewModel : public ViewModel {
public:
    [[nodiscard]] const IReactiveProperty<std::string>& Header() const { return _header; }
    [[nodiscard]] const IReactiveProperty<std::string>& Price() const { return _price; }
    [[nodiscard]] const IReactiveProperty<std::string>& RewardInformation() const { return _rewardInformation; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& RewardIcon() const { return _rewardIcon; }
    [[nodiscard]] const IReactiveProperty<ShopItemRewardAreaType>& ShowRewardArea() const { return _showRewardArea; }
    /// For the item or equipment area.
    [[nodiscard]] const Ref<IInventoryItemViewModel>& RewardCell() const { return _rewardCell; }
    [[nodiscard]] const Asset<Sprite>& CostIcon() const { return _costIcon; }

    /// Only the first confirmation buys.
    void HandleConfirmAnyPurchase();
    // Closes the window without running or dropping the action.
    void HandleCloseButton();

protected:
    // Protected, so a confirmation is always made through a derived class. An empty confirm is
    // allowed.
    ShopPurchaseConfirmationWindowViewModel(UIModel& ui, Asset<Sprite> costIcon, std::function<void()> confirm);

    // Open to derived classes so that their constructors can write the values directly. The
    // getters above give views read-only access.
    ReactiveProperty<std::string> _header;
    ReactiveProperty<std::string> _price;
    ReactiveProperty<std::string> _rewardInformation;
    ReactiveProperty<Asset<Sprite>> _rewardIcon;
    // Starts with the plain icon, which is why the coin purchase can leave it alone.
    ReactiveProperty<ShopItemRewardAreaType> _showRewardArea{ShopItemRewardAreaType::ItemIcon};
    // Not reactive: set it before the area that needs it. Null is expected for the icon area and
    // logged as an error by the window for the others.
    Ref<IInventoryItemViewModel> _rewardCell;

private:
    UIModel& _ui;
    Asset<Sprite> _costIcon;
    // Emptied by the first confirmation, which is what stops a second one from buying again.
    std::function<void()> _confirm;
};

// Fills the texts and the icon but no reward cell, since coins are shown in the plain icon area.
class ShopCoinPurchaseConfirmationWindowViewModel final : public ShopPurchaseConfirmationWindowViewModel {
public:
    ShopCoinPurchaseConfirmationWindowViewModel(CoinsPurchasesManager& coins, const SettingsModel& settings,
        UIModel& ui, ShopCoinsTier tier, Asset<Sprite> costIcon);
};

class ShopDailyDealPurchaseConfirmationWindowViewModel final : public ShopPurchaseConfirmationWindowViewModel {
public:
    /// The preview fills the item or equipment area.
    ShopDailyDealPurchaseConfirmationWindowViewModel(DailyDealsPurchasesManager& deals, const SettingsModel& settings,
        UIModel& ui, ShopItemRewardAreaType area, Asset<Sprite> costIcon, const Ref<DailyDeal>& deal,
        Ref<IInventoryItemViewModel> preview);
};

class ShopPurchaseConfirmationWindow final : public BoundWindow<ShopPurchaseConfirmationWindowViewModel> {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnBound() override;
    // Besides switching the areas, this fills the cell of the chosen one, so it reads RewardCell
    // and needs a bound view model.
    void ShowArea(ShopItemRewardAreaType area);

    Handle<UIButton> _backButton;
    Handle<UIButton> _xButton;
    Handle<UIButton> _claimButton;
    Handle<Text> _headerText;
    Handle<Text> _informationText;
    Handle<Text> _priceText;
    Handle<Image> _rewardLogo;
    Handle<Image> _costIconImage;
    Handle<SceneObject> _simpleItemRect;
    Handle<InventoryItemView> _inventoryItemView;
    Handle<EquipmentItemView> _equipmentItemView;
};

}
