#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/common/BoundWindow.h"
#include "game/ui/shop/chests/ShopChestPriceAreaExt.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach {
class ChestPurchasesManager;
class IModelsHolder;
class InventoryModel;
class UIModel;
}

namespace Dustreach::UI {

class EquipmentItemView;
class IInventoryItemViewModel;

/// Shows the chest of one tier, of the two that stand in the window.
class ChestClaimAnimationView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(ShopChestsTier tier);

private:
    Handle<SceneObject> _tierOneChest;
    Handle<SceneObject> _tierTwoChest;
};

/// Opening a chest: made once it has been paid for, it draws the piece and stores it before anything shows.
class ChestClaimWindowViewModel final : public ViewModel {
public:
    ChestClaimWindowViewModel(IModelsHolder& models, ShopChestsTier tier, ShopChestClaimType claimType);

    [[nodiscard]] const IReactiveProperty<std::string>& ShopChestPriceText() const { return _shopChestPriceText; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& PriceIcon() const { return _priceIcon; }
    [[nodiscard]] const std::string& ItemNameHeader() const { return _itemNameHeader; }
    [[nodiscard]] const std::string& ItemRaritySubHeader() const { return _itemRaritySubHeader; }
    [[nodiscard]] Color RarityColor() const { return _rarityColor; }
    [[nodiscard]] ShopChestsTier ChestTier() const { return _tier; }
    [[nodiscard]] const Ref<IInventoryItemViewModel>& InventoryItemViewModel() const { return _piece; }

    void HandleContinueButtonPressed();
    void HandleOpenChestAgainPressed();
    void Dispose() override;

private:
    void FillPrice();
    /// Back to the world's camera, unless the window was opened over one that draws figures.
    void LeaveCameraMode();

    IModelsHolder& _models;
    ChestPurchasesManager& _chests;
    InventoryModel& _inventory;
    ShopChestsTier _tier;
    ShopChestPriceAreaExt _priceArea;
    bool _wasInCameraMode;
    std::string _itemNameHeader;
    std::string _itemRaritySubHeader;
    Color _rarityColor;
    Ref<IInventoryItemViewModel> _piece;
    ReactiveProperty<std::string> _shopChestPriceText;
    ReactiveProperty<Asset<Sprite>> _priceIcon;
};

/// The opened chest: its piece pops out under a turning flare, and two buttons follow.
class ChestClaimWindow final : public BoundWindow<ChestClaimWindowViewModel> {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnBound() override;
    void OnDisable() override;
    void StartAnimations();
    void StartLoops();

    Handle<ChestClaimAnimationView> _chestClaimAnimationView;
    Handle<UIButton> _continueButton;
    Handle<UIButton> _openChestAgainButton;
    Handle<Text> _chestRewardItemNameText;
    Handle<Text> _chestRewardItemRarityText;
    Handle<Text> _chestPriceText;
    Handle<EquipmentItemView> _equipmentItemView;
    Handle<Image> _flareImage;
    Handle<Image> _glowImage;
    Handle<Image> _priceIcon;
    Vec3 _equipmentItemInitScale{1.4f};
    Vec3 _flareScale{1.2f};
    float _defaultGlowAlpha = 0.9f;
    float _defaultFlareAlpha = 0.9f;

    Tween _loopSequence;
    Tween _flareRotateTween;
    Tween _glowRadiantTween;
    Tween _buttonsSequence;
    Tween _itemSequence;
};

/// Opens the chest that was paid for, on top of what shows.
void ShowChestClaimWindow(IModelsHolder& models, ShopChestsTier tier, ShopChestClaimType claimType);

}
