#pragma once

#include "engine/widgets/Placement.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/shop/cards/ShopItemViewModel.h"

namespace Engine {
class Image;
class LayoutGroup;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::UI {

class EquipmentItemView;
class InventoryItemView;

/// Where a card sends what was bought.
struct ShopCardDestinations {
    RectTransform* holder = nullptr;
    IResourcesFlightDestination* counters = nullptr;
    IDynamicResourcesFlightDestination* backpack = nullptr;
};

/// The amount a card gives: struck through, beside the larger one and its factor, while a first purchase gives more.
class ShopElementRewardComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(int baseAmount, float multiplier, bool isMultiplied);

private:
    Handle<Text> _amount;
    Handle<SceneObject> _strike;
    Handle<Text> _multipliedAmount;
    Handle<Text> _factor;
    /// What the factor stands on.
    Handle<SceneObject> _factorBadge;
};

/// A card of the gem, coin, ticket and deal sections: a reward area, and a price button whose look follows what the
/// card can do now.
class ShopItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ShopItemViewModel> viewModel, ScrollView* scrollView, IReactivePropertyObserver& observer,
        ShopCardDestinations destinations);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowDefaultGraphics();
    void ShowFreeCoinGraphics(ShopCoinTierOneType state);
    void ShowFreeDealGraphics(DailyDealGemTier tier);
    void ShowFreeGraphics();
    void ShowVideoGraphics(bool showsCounter, int count);
    void ShowUsedUpGraphics();
    void ShowRewardArea(ShopItemRewardAreaType area, IReactivePropertyObserver& observer);
    /// The price text and the cost icon side by side, as the template lays them out.
    void UseValueRow(bool isUsed);
    /// Or where the card puts them.
    void ApplyValueLayout();
    void Fly();

    Handle<ShopElementRewardComponent> _shopElementRewardComponent;
    Handle<InventoryItemView> _inventoryItemView;
    Handle<EquipmentItemView> _equipmentItemView;
    Asset<Sprite> _adIcon;
    Handle<UIButton> _purchaseButton;
    Handle<Text> _valueText;
    Handle<Text> _remainingTimeText;
    Handle<Text> _discountPercentageText;
    Handle<Text> _adCounterText;
    Handle<Image> _backgroundImg;
    Handle<Image> _gradientImg;
    Handle<Image> _rewardIcon;
    Handle<Image> _costIcon;
    Handle<Image> _rewardBackground;
    Handle<Image> _valueBackground;
    Handle<SceneObject> _costIconShadow;
    Handle<SceneObject> _noticeFreeItemRect;
    /// The "+N" under the reward's icon; a cell shows its own amount, or a single piece.
    Handle<SceneObject> _rewardAmountRect;
    Handle<SceneObject> _costIconRect;
    Handle<SceneObject> _timerBackgroundRect;
    Handle<SceneObject> _discountPercentageRect;
    Handle<SceneObject> _greenTickRect;
    Handle<SceneObject> _adCounterRect;
    /// Lays the price text and the cost icon side by side.
    Handle<LayoutGroup> _valueLayout;
    Asset<VarnekAudio::SoundEffect> _purchaseWithCash;
    Asset<VarnekAudio::SoundEffect> _purchaseNoSpend;
    Asset<VarnekAudio::SoundEffect> _purchaseWithAd;
    Color _enabledButtonColor = Color::White();
    Color _disabledButtonColor{0.0f, 0.0f, 0.0f, 0.3f};

    Ref<ShopItemViewModel> _viewModel;
    Handle<ScrollView> _scrollView;
    ShopCardDestinations _destinations;
    Asset<VarnekAudio::SoundEffect> _purchaseSound;
    /// The template's, for a card that is bound again with its row.
    std::optional<Placement> _valueTextPlacement;
    std::optional<Placement> _costIconPlacement;
    Alignment _valueTextAlignment = Alignment::MiddleCenter;
};

}
