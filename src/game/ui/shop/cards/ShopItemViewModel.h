#pragma once

#include "engine/widgets/Rect.h"
#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemId.h"
#include "game/shop/ShopTiers.h"
#include "game/shop/deals/DailyDeal.h"

namespace Engine {
class RectTransform;
}

namespace Dustreach {
class IDynamicResourcesFlightDestination;
class IResourcesFlightDestination;
struct ShopItemUI;
}

namespace Dustreach::UI {

class IInventoryItemViewModel;

/// Which of a card's reward areas shows: a picture with an amount, an item cell or an equipment cell.
ENGINE_ENUM(ShopItemRewardAreaType, ItemIcon, InventoryItem, EquipmentItem);

/// Where the price text and the cost icon stand in the price button, when the button does not lay them side by side.
struct ShopItemRectParameters {
    Alignment valueTextAlignmentOptions = Alignment::MiddleCenter;
    Vec2 valueTextRectAnchorMin{0.0f};
    Vec2 valueTextRectAnchorMax{1.0f};
    Vec2 valueTextRectPivot{0.5f};
    Vec2 valueTextRectSizeDelta{0.0f};
    /// Its depth is not used.
    Vec3 valueTextRectAnchoredPosition{0.0f};
    Vec2 costIconRectAnchoredPosition{0.0f};

    /// One word across the whole button: a price, or "FREE".
    [[nodiscard]] static ShopItemRectParameters PriceState();
    /// The video's icon on the left, and two lines beside it.
    [[nodiscard]] static ShopItemRectParameters RewardedVideoState();
};

/// What one card of the gem, coin, ticket and deal sections shows. Cards that never change a state leave it alone.
class ShopItemViewModel : public ViewModel {
public:
    [[nodiscard]] const IReactiveProperty<std::string>& RemainingTimeForNextDailyReward() const
    {
        return _remainingTimeForNextDailyReward;
    }
    /// Turns false and then true at each purchase that went through.
    [[nodiscard]] const IReactiveProperty<bool>& PurchaseCompletedSuccess() const { return _purchaseCompletedSuccess; }
    [[nodiscard]] const IReactiveProperty<bool>& FirstTimeHardCurrencyPurchaseConsumed() const
    {
        return _firstTimeHardCurrencyPurchaseConsumed;
    }
    [[nodiscard]] const IReactiveProperty<bool>& HasDiscountApplied() const { return _hasDiscountApplied; }
    /// Used up for the day.
    [[nodiscard]] const IReactiveProperty<bool>& IsClaimed() const { return _isClaimed; }
    [[nodiscard]] const IReactiveProperty<ShopItemRewardAreaType>& ShowRewardArea() const { return _showRewardArea; }
    [[nodiscard]] const IReactiveProperty<std::string>& DiscountPercentageText() const
    {
        return _discountPercentageText;
    }
    [[nodiscard]] const IReactiveProperty<ShopCoinTierOneType>& ClaimedTierOneCoinType() const
    {
        return _claimedTierOneCoinType;
    }
    [[nodiscard]] const IReactiveProperty<DailyDealGemTier>& ClaimedDailyDealGemType() const
    {
        return _claimedDailyDealGemType;
    }

    /// What the card is called among the others, as a product's or a tier's name.
    [[nodiscard]] virtual std::string CardName() const = 0;
    [[nodiscard]] virtual Asset<Sprite> CostIcon() const = 0;
    [[nodiscard]] virtual Asset<Sprite> RewardIcon() const = 0;
    [[nodiscard]] virtual const ShopItemUI& Look() const = 0;
    /// The price button's picture, which follows the free coins' state.
    [[nodiscard]] virtual Asset<Sprite> ValueBackground() const;
    /// The cell of the item or equipment area; empty for a picture.
    [[nodiscard]] virtual Ref<IInventoryItemViewModel> RewardCell() const { return nullptr; }
    [[nodiscard]] virtual std::string GetPriceValueText() const = 0;
    /// With a first purchase's bonus while it applies.
    [[nodiscard]] virtual int GetRewardValue() const = 0;
    [[nodiscard]] virtual int GetDefaultRewardValue() const = 0;
    /// 0 when a first purchase gives nothing more.
    [[nodiscard]] virtual float GetRewardMultiplier() const { return 0.0f; }
    [[nodiscard]] virtual bool IsFreeCoinProduct() const { return false; }
    [[nodiscard]] virtual bool IsFreeDealProduct() const { return false; }
    [[nodiscard]] virtual bool ShowPriceIcon() const { return false; }
    [[nodiscard]] virtual bool IsFirstTimePurchaseAlreadyConsumed() const { return true; }
    /// Empty where the price button keeps its own layout.
    [[nodiscard]] virtual std::optional<ShopItemRectParameters> GetRewardValueRectParameters() const
    {
        return std::nullopt;
    }

    virtual void HandleBuyProduct() = 0;
    /// Sends what was bought from the card to its counter, or to the sliding backpack.
    virtual void FlyItem(Vec3 origin, RectTransform* holder, IResourcesFlightDestination& destination,
        IDynamicResourcesFlightDestination& slidingDestination) = 0;

protected:
    void PulsePurchaseCompleted();

    ReactiveProperty<std::string> _remainingTimeForNextDailyReward;
    ReactiveProperty<bool> _purchaseCompletedSuccess;
    ReactiveProperty<bool> _firstTimeHardCurrencyPurchaseConsumed;
    ReactiveProperty<bool> _hasDiscountApplied;
    ReactiveProperty<bool> _isClaimed;
    ReactiveProperty<ShopItemRewardAreaType> _showRewardArea{ShopItemRewardAreaType::ItemIcon};
    ReactiveProperty<std::string> _discountPercentageText;
    ReactiveProperty<ShopCoinTierOneType> _claimedTierOneCoinType{ShopCoinTierOneType::Free};
    ReactiveProperty<DailyDealGemTier> _claimedDailyDealGemType{DailyDealGemTier::Free};
};

}
