/*
 * Declares the cards for gem and ticket packs and for coin tiers, both behind the
 * ShopItemViewModel interface that the card view reads. Most values are fixed at construction and
 * returned by plain getters, while the changing parts are the hard currency reward and the first
 * coin tier's claim state. Models are held by reference, so they must outlive the cards.
 */
#pragma once

#include "game/shop/StoreProduct.h"
#include "game/ui/shop/cards/ShopItemViewModel.h"

namespace Dustreach {
class CoinsPurchasesManager;
class FlyingResourcesFacadeModel;
class SettingsModel;
class StoreModel;
class TimeModel;
class UIModel;
}

namespace Dustreach::UI {

/// A pack of gems or tickets sold for money. Its first purchase gives more, which the card shows until then.
class ShopHardCurrencyItemViewModel final : public ShopItemViewModel {
public:
    // The caller passes one of these to the constructor to suit the section; with 2.0 a pack of 80
    // shows a bonus of 160.
    static constexpr float GemsFirstTimeMultiplier = 2.0f;
    static constexpr float TicketsFirstTimeMultiplier = 1.5f;

    /// The look is the section's, and the multiplier that of its first purchase.
    ShopHardCurrencyItemViewModel(const SettingsModel& settings, StoreModel& store,
        FlyingResourcesFacadeModel& flyingResources, ItemId item, std::string_view productId, int reward,
        float firstTimeMultiplier);

    [[nodiscard]] std::string CardName() const override { return EnumName(_product); }
    [[nodiscard]] Asset<Sprite> CostIcon() const override { return _costIcon; }
    [[nodiscard]] Asset<Sprite> RewardIcon() const override { return _rewardIcon; }
    [[nodiscard]] const ShopItemUI& Look() const override { return _look; }
    [[nodiscard]] std::string GetPriceValueText() const override { return _price; }
    // Includes the bonus until the first purchase is consumed, whereas GetDefaultRewardValue stays
    // at the plain amount.
    [[nodiscard]] int GetRewardValue() const override { return _reward; }
    [[nodiscard]] int GetDefaultRewardValue() const override { return _defaultReward; }
    [[nodiscard]] float GetRewardMultiplier() const override { return _firstTimeMultiplier; }
    [[nodiscard]] bool IsFirstTimePurchaseAlreadyConsumed() const override;
    // Has a value in every state, so the view takes price text and icon out of their row for these
    // cards.
    [[nodiscard]] std::optional<ShopItemRectParameters> GetRewardValueRectParameters() const override
    {
        return ShopItemRectParameters::PriceState();
    }

    void HandleBuyProduct() override;
    void FlyItem(Vec3 origin, RectTransform* holder, IResourcesFlightDestination& destination,
        IDynamicResourcesFlightDestination& slidingDestination) override;
    void Dispose() override;

private:
    [[nodiscard]] int BonusReward() const;

    StoreModel& _store;
    FlyingResourcesFacadeModel& _flyingResources;
    ItemId _item;
    // Declared before _price, because members are initialised in this order and the price is
    // looked up with it.
    StoreProductName _product;
    std::string _price;
    int _defaultReward;
    int _reward;
    float _firstTimeMultiplier;
    /// Built with the bonus, which has not flown yet.
    bool _initiallyDoubleRewarded = false;
    // A reference into the settings, not a copy, so nothing here may change the look.
    const ShopItemUI& _look;
    Asset<Sprite> _rewardIcon;
    Asset<Sprite> _costIcon;
};

/// A coin tier: the first free once a day and once more for a video, the others for gems after a confirmation.
class ShopCoinItemViewModel final : public ShopItemViewModel {
public:
    ShopCoinItemViewModel(UIModel& ui, const SettingsModel& settings, CoinsPurchasesManager& coins, TimeModel& time,
        FlyingResourcesFacadeModel& flyingResources, ShopCoinsTier tier);

    [[nodiscard]] std::string CardName() const override { return EnumName(_tier); }
    [[nodiscard]] Asset<Sprite> CostIcon() const override { return _costIcon; }
    [[nodiscard]] Asset<Sprite> RewardIcon() const override { return _rewardIcon; }
    [[nodiscard]] const ShopItemUI& Look() const override { return _look; }
    [[nodiscard]] Asset<Sprite> ValueBackground() const override;
    [[nodiscard]] std::string GetPriceValueText() const override;
    [[nodiscard]] int GetRewardValue() const override { return _reward; }
    [[nodiscard]] int GetDefaultRewardValue() const override { return _reward; }
    // Decided by price, while HandleBuyProduct and ValueBackground go by tier. A price of 0 or
    // less reads "FREE" and hides the price icon.
    [[nodiscard]] bool IsFreeCoinProduct() const override { return _price <= 0; }
    [[nodiscard]] bool ShowPriceIcon() const override { return !IsFreeCoinProduct(); }
    [[nodiscard]] std::optional<ShopItemRectParameters> GetRewardValueRectParameters() const override;

    void HandleBuyProduct() override;
    void FlyItem(Vec3 origin, RectTransform* holder, IResourcesFlightDestination& destination,
        IDynamicResourcesFlightDestination& slidingDestination) override;
    void Dispose() override;

private:
    void UpdateTimer();

    UIModel& _ui;
    const SettingsModel& _settings;
    CoinsPurchasesManager& _coins;
    TimeModel& _time;
    FlyingResourcesFacadeModel& _flyingResources;
    // Must stay above _reward and _price in case their initialisers come to read the member
    // instead of the constructor argument.
    ShopCoinsTier _tier;
    int _reward;
    // In gems; read once from the manager and not refreshed while the card lives.
    int _price;
    const ShopItemUI& _look;
    Asset<Sprite> _rewardIcon;
    Asset<Sprite> _costIcon;
};

}
