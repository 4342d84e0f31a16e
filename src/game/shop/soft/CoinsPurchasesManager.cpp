/*
 * Sells coins in three tiers and keeps the daily state of the first one. TryBuyCoinsTierOne acts
 * on the claimed type: a free claim is granted at once, an ad claim goes through a video and
 * CompleteVideo. Both then use TryConsumeGemsForCoinsTier, as paid tiers do, and
 * CompleteTierOneClaim moves the state on. TryResetFreeCoinsPurchases brings it back to free after
 * a reset.
 */
#include "game/shop/soft/CoinsPurchasesManager.h"

#include "audio/Sounds.h"
#include "game/bridges/PlexoraModel.h"
#include "game/items/CoefCalculator.h"
#include "game/items/InventoryModel.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/StoreData.h"
#include "game/ui/common/FloatingTextPanel.h"

namespace Dustreach {

using UI::ShowFloatingText;

CoinsPurchasesManager::CoinsPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora,
    const SettingsModel& settings, InventoryModel& inventory, UIModel& ui, const IStatisticsStorage& statistics,
    TimeModel& time)
    : _owner(owner)
    , _data(data)
    , _plexora(plexora)
    , _settings(settings)
    , _inventory(inventory)
    , _ui(ui)
    , _statistics(statistics)
    , _time(time)
{
}

void CoinsPurchasesManager::TryBuyCoinsTierOne()
{
    switch (_data.claimedCoinTierOneType) {
    case ShopCoinTierOneType::Free:
        // The state moves on only when the coins were given, so a failed attempt does not use up
        // the claim.
        if (TryConsumeGemsForCoinsTier(ShopCoinsTier::CoinTierOne)) {
            CompleteTierOneClaim();
        }
        return;
    case ShopCoinTierOneType::Ad:
        if (!_plexora.IsRewardedVideoAvailable(AdPlacement::rew_GetShopFreeCoins)) {
            ShowFloatingText(_ui, "Not available yet");
        } else if (!_pendingRewardedAdForCoinsTierOne) {
            // Set before the video is requested: if the callback ran at once, setting it
            // afterwards would leave it on and block later videos. While it is on, another tap
            // does nothing.
            _pendingRewardedAdForCoinsTierOne = true;
            _plexora.ShowRewardedVideo(
                AdPlacement::rew_GetShopFreeCoins, &_owner, [this](bool wasWatched) { CompleteVideo(wasWatched); });
        }
        return;
    default: ShowFloatingText(_ui, "Not available yet");
    }
}

void CoinsPurchasesManager::CompleteVideo(bool wasWatched)
{
    // Cleared for both outcomes, so that a failed video can be tried again.
    _pendingRewardedAdForCoinsTierOne = false;
    if (!wasWatched) {
        // Raised here only for the failure; for a watched video TryConsumeGemsForCoinsTier raises
        // the event.
        OnPurchaseCoinsCallback.Raise(false, ShopCoinsTier::CoinTierOne);
        ShowFloatingText(_ui, "Reward ad failed");
        return;
    }
    if (TryConsumeGemsForCoinsTier(ShopCoinsTier::CoinTierOne)) {
        CompleteTierOneClaim();
    }
}

void CoinsPurchasesManager::CompleteTierOneClaim()
{
    // Has to come before the step below, which changes the type. The ad claim keeps the date that
    // the free one stored.
    if (_data.claimedCoinTierOneType == ShopCoinTierOneType::Free) {
        // The next reset hour, also in the second after one, before the time model has moved on.
        _data.claimedFreeCoinsDateTime = ToUnixTimeStamp(TimeModel::NextResetAfter(TimeModel::CurrentTimeUtc()));
    }
    if (_data.claimedCoinTierOneType != ShopCoinTierOneType::Depleted) {
        // Adding one relies on the enum listing the types in the order they are claimed, with
        // Depleted last; the check above keeps the value from running past it.
        _data.claimedCoinTierOneType =
            static_cast<ShopCoinTierOneType>(static_cast<int>(_data.claimedCoinTierOneType) + 1);
    }
    _data.Save();
    OnClaimedFreeCoinsCountChanged.Raise(_data.claimedCoinTierOneType);
}

bool CoinsPurchasesManager::TryConsumeGemsForCoinsTier(ShopCoinsTier tier)
{
    const int price = GetCoinPriceByTier(tier);
    const bool canPay = _inventory.HasEnough(ItemId::Gems, price);
    // Raised for both outcomes and before anything moves, so a listener still sees the old amounts
    // of gems and coins.
    OnPurchaseCoinsCallback.Raise(canPay, tier);
    if (!canPay) {
        ShowFloatingText(_ui, "Not enough Gems");
        Sounds::Play(&Sounds::purchaseFailError);
        return false;
    }
    const int reward = GetCoinRewardByTier(tier);
    // For the first tier the source depends on the claimed type, so it has to be read before
    // CompleteTierOneClaim; later, a free claim would be booked under the next type.
    const std::string source = GetShopCoinResourceMovementSource(tier);
    _inventory.Remove(ItemId::Gems, price, source);
    _inventory.Add(ItemId::Coins, reward, source);
    return true;
}

int CoinsPurchasesManager::GetCoinPriceByTier(ShopCoinsTier tier) const
{
    const CoinsConfig& coins = _settings.Remote().Shop().GetCoinsConfig();
    switch (tier) {
    case ShopCoinsTier::CoinTierTwo: return coins.secondTierSoftCurrencyCost;
    case ShopCoinsTier::CoinTierThree: return coins.thirdTierSoftCurrencyCost;
    // The first tier lands here and costs 0 gems, which lets it share the purchase path of the
    // others.
    default: return 0;
    }
}

// The reward is worked out at each call from the expeditions completed so far and the tier's
// minutes, so the same tier can give a different amount later.
int CoinsPurchasesManager::GetCoinRewardByTier(ShopCoinsTier tier) const
{
    return CoefCalculator::CalculateCoinsPerMinute(_statistics.CompletedExpeditionsTotalCount(),
        _settings.Remote().Shop().GetCoinsConfig().MinutesOf(tier),
        _settings.Remote().CoefficientRemote().GetCoefficients());
}

std::string CoinsPurchasesManager::GetShopCoinResourceMovementSource(ShopCoinsTier tier) const
{
    switch (tier) {
    case ShopCoinsTier::CoinTierOne:
        switch (_data.claimedCoinTierOneType) {
        case ShopCoinTierOneType::Free: return ResourceMovementSource::ShopCoin_Tier1_Free;
        case ShopCoinTierOneType::Ad: return ResourceMovementSource::ShopCoin_Tier1_Ad;
        default: return ResourceMovementSource::Unknown;
        }
    case ShopCoinsTier::CoinTierTwo: return ResourceMovementSource::ShopCoin_Tier2;
    case ShopCoinsTier::CoinTierThree: return ResourceMovementSource::ShopCoin_Tier3;
    }
    return ResourceMovementSource::Unknown;
}

ShopCoinTierOneType CoinsPurchasesManager::GetClaimedFreeCoinsType() const
{
    return _data.claimedCoinTierOneType;
}

// True for an ad claim even when no video is ready at the moment.
bool CoinsPurchasesManager::HasAvailableUserActions() const
{
    return _data.claimedCoinTierOneType != ShopCoinTierOneType::Depleted;
}

void CoinsPurchasesManager::TryResetFreeCoinsPurchases()
{
    // The stored date is the first reset after the free claim. If that is Tuesday's, a daily reset
    // time of Tuesday is not later and changes nothing, while Wednesday's frees the claim again.
    // The second condition avoids a save and an event when it is already free.
    if (_time.DailyResetTime() > ToDateTime(_data.claimedFreeCoinsDateTime)
        && _data.claimedCoinTierOneType != ShopCoinTierOneType::Free) {
        _data.claimedCoinTierOneType = ShopCoinTierOneType::Free;
        _data.Save();
        OnClaimedFreeCoinsCountChanged.Raise(ShopCoinTierOneType::Free);
    }
}

}
