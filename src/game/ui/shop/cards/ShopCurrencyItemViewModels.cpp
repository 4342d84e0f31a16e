/*
 * Turns store products and coin tiers into shop cards: the constructors read prices, rewards and
 * sprites once, then subscribe to the manager that reports purchases. A tap goes through
 * HandleBuyProduct to the store, the coin manager or a confirmation window, and a successful
 * answer comes back as a purchase pulse. FlyItem then sends the reward icons to their counter.
 * Dispose drops the subscriptions, which are keyed by the card itself, and ends a flight still
 * under way.
 */
#include "game/ui/shop/cards/ShopCurrencyItemViewModels.h"

#include "framework/TimeSpanExtensions.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/shop/ShopPurchaseConfirmationWindow.h"
#include "game/ui/shop/ShopUIBackgroundSettings.h"

namespace Dustreach::UI {

namespace {

const ShopUIBackgroundSettings& Looks(const SettingsModel& settings)
{
    return settings.Local().ShopUIBackground();
}

Asset<Sprite> GemsIcon(const SettingsModel& settings)
{
    return settings.Local().Items().IconOf(ItemId::Gems);
}

}

ShopHardCurrencyItemViewModel::ShopHardCurrencyItemViewModel(const SettingsModel& settings, StoreModel& store,
    FlyingResourcesFacadeModel& flyingResources, ItemId item, std::string_view productId, int reward,
    float firstTimeMultiplier)
    : _store(store)
    , _flyingResources(flyingResources)
    , _item(item)
    , _product(StoreProductsHelper::GetProductName(productId))
    , _price(store.GetPrice(_product))
    , _defaultReward(reward)
    , _reward(reward)
    , _firstTimeMultiplier(firstTimeMultiplier)
    , _look(item == ItemId::Gems ? Looks(settings).GetGemUIElements() : Looks(settings).GetTicketUIElements())
    , _rewardIcon(item == ItemId::Gems ? Looks(settings).GetGemProductRewardIcon(_product)
                                       : Looks(settings).GetTicketProductRewardIcon(_product))
    , _costIcon(GemsIcon(settings))
{
    // Until the product has been bought once, the card offers the bonus amount, and the flag lets
    // the first flight carry it.
    if (!store.HasAlreadyPurchased(_product)) {
        _reward = BonusReward();
        _initiallyDoubleRewarded = true;
    }
    // The event names a product, so the card skips those of other products. Dropping _reward here
    // leaves _initiallyDoubleRewarded set, because the bonus flight may still be to come.
    _store.OnFirstTimePurchaseConsumed.Subscribe(this, [this](StoreProductName product) {
        if (product == _product) {
            _reward = _defaultReward;
            _firstTimeHardCurrencyPurchaseConsumed.SetValue(true);
        }
    });
}

// A default reward of 5 with a multiplier of 1.5 gives 7.5, which becomes 7.
int ShopHardCurrencyItemViewModel::BonusReward() const
{
    // Cut toward zero, as the store cuts what it grants.
    return static_cast<int>(static_cast<float>(_defaultReward) * _firstTimeMultiplier);
}

bool ShopHardCurrencyItemViewModel::IsFirstTimePurchaseAlreadyConsumed() const
{
    return _store.HasAlreadyPurchased(_product);
}

void ShopHardCurrencyItemViewModel::HandleBuyProduct()
{
    // A product id that resolved to None makes the tap do nothing, so no purchase is started for
    // it.
    if (_product == StoreProductName::None) {
        return;
    }
    // The callback holds a Ref to the card, which keeps it alive until the store has answered.
    _store.BuyProduct(_product, [self = Ref<ShopHardCurrencyItemViewModel>(this)](bool wasGranted) {
        if (wasGranted) {
            self->PulsePurchaseCompleted();
        }
    });
}

void ShopHardCurrencyItemViewModel::FlyItem(
    Vec3 origin, RectTransform* holder, IResourcesFlightDestination& destination, IDynamicResourcesFlightDestination&)
{
    // The exchange reads and clears the flag in one step, so just one flight carries the bonus. It
    // works whether the consumed event reset _reward before this call or not: a default of 5 at
    // 1.5 flies 7 the first time and 5 afterwards.
    const int amount = std::exchange(_initiallyDoubleRewarded, false) ? BonusReward() : _reward;
    _flyingResources.StartFlightToCustomDestination(_item, amount, origin, destination, holder);
}

void ShopHardCurrencyItemViewModel::Dispose()
{
    ShopItemViewModel::Dispose();
    _store.OnFirstTimePurchaseConsumed.Unsubscribe(this);
    _flyingResources.ForceFinishFlight();
}

ShopCoinItemViewModel::ShopCoinItemViewModel(UIModel& ui, const SettingsModel& settings, CoinsPurchasesManager& coins,
    TimeModel& time, FlyingResourcesFacadeModel& flyingResources, ShopCoinsTier tier)
    : _ui(ui)
    , _settings(settings)
    , _coins(coins)
    , _time(time)
    , _flyingResources(flyingResources)
    , _tier(tier)
    , _reward(coins.GetCoinRewardByTier(tier))
    , _price(coins.GetCoinPriceByTier(tier))
    , _look(Looks(settings).GetShopCoinUIElements())
    , _rewardIcon(Looks(settings).GetCoinTierRewardIcon(tier))
    , _costIcon(GemsIcon(settings))
{
    // The event carries the tier that was paid for, so a card pulses only for its own tier and
    // only when payment went through.
    _coins.OnPurchaseCoinsCallback.Subscribe(this, [this](bool wasPaid, ShopCoinsTier paidTier) {
        if (wasPaid && paidTier == _tier) {
            PulsePurchaseCompleted();
        }
    });
    // Only the first tier has a free state that changes and a countdown. Its state is copied once
    // before subscribing, so the card starts out right without waiting for an event.
    if (_tier == ShopCoinsTier::CoinTierOne) {
        _claimedTierOneCoinType.SetValue(_coins.GetClaimedFreeCoinsType());
        _coins.OnClaimedFreeCoinsCountChanged.Subscribe(
            this, [this](ShopCoinTierOneType state) { _claimedTierOneCoinType.SetValue(state); });
        _time.SecondsTick.Subscribe(this, &ShopCoinItemViewModel::UpdateTimer);
        // Called once by hand so that the countdown has text before the first tick.
        UpdateTimer();
    }
}

Asset<Sprite> ShopCoinItemViewModel::ValueBackground() const
{
    if (_tier != ShopCoinsTier::CoinTierOne) {
        return _look.defaultValueBackground.Get();
    }
    // Reads the manager, not _claimedTierOneCoinType. The view asks for this sprite while handling
    // a state change, so the manager must hold the new state before it raises the event.
    switch (_coins.GetClaimedFreeCoinsType()) {
    case ShopCoinTierOneType::Ad: return _look.adValueBackground.Get();
    case ShopCoinTierOneType::Depleted: return _look.timerValueBackground.Get();
    default: return _look.defaultValueBackground.Get();
    }
}

std::optional<ShopItemRectParameters> ShopCoinItemViewModel::GetRewardValueRectParameters() const
{
    // An empty result tells the view to leave price text and icon in their normal row.
    if (!IsFreeCoinProduct()) {
        return std::nullopt;
    }
    return _claimedTierOneCoinType.Value() == ShopCoinTierOneType::Ad ? ShopItemRectParameters::RewardedVideoState()
                                                                      : ShopItemRectParameters::PriceState();
}

std::string ShopCoinItemViewModel::GetPriceValueText() const
{
    return IsFreeCoinProduct() ? "FREE" : std::to_string(_price);
}

void ShopCoinItemViewModel::UpdateTimer()
{
    _remainingTimeForNextDailyReward.SetValue(ToTimeStringShortened(_time.GetTimeUntilReset(0)));
}

void ShopCoinItemViewModel::HandleBuyProduct()
{
    // The first tier goes straight to the manager, with no confirmation window. The other tiers
    // are bought from that window.
    if (_tier == ShopCoinsTier::CoinTierOne) {
        _coins.TryBuyCoinsTierOne();
        return;
    }
    _ui.ShowWindow<ShopPurchaseConfirmationWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this](ShopPurchaseConfirmationWindow& window) {
            window.Init(Make<ShopCoinPurchaseConfirmationWindowViewModel>(_coins, _settings, _ui, _tier, _costIcon));
        });
}

void ShopCoinItemViewModel::FlyItem(
    Vec3 origin, RectTransform* holder, IResourcesFlightDestination& destination, IDynamicResourcesFlightDestination&)
{
    _flyingResources.StartFlightToCustomDestination(ItemId::Coins, _reward, origin, destination, holder);
}

void ShopCoinItemViewModel::Dispose()
{
    // Every tier unsubscribes from all three events, though only the first tier subscribed to the
    // last two.
    ShopItemViewModel::Dispose();
    _coins.OnPurchaseCoinsCallback.Unsubscribe(this);
    _coins.OnClaimedFreeCoinsCountChanged.Unsubscribe(this);
    _time.SecondsTick.Unsubscribe(this);
    _flyingResources.ForceFinishFlight();
}

}
