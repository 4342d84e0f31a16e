/*
 * Takes the payment for shop chests, counts the openings and draws what is in them. A purchase
 * goes through RefuseUnopenable to TryPay, and a video through the same refusal to CompleteVideo,
 * which also starts the tier's cooldown. Neither path draws or hands out the equipment: the caller
 * asks for the item and the rarity separately, after the opening was counted. The second tier's
 * counter and the cooldowns live in the store data.
 */
#include "game/shop/soft/ChestPurchasesManager.h"

#include "audio/Sounds.h"
#include "game/bridges/PlexoraModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/shop/ShopDraws.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/StoreData.h"
#include "game/ui/common/FloatingTextPanel.h"

namespace Dustreach {

using UI::ShowFloatingText;

namespace {

// A price out of reach keeps an unconfigured tier from looking free, as a 0 would.
constexpr int PriceOfUnconfigured = std::numeric_limits<int>::max();

}

ChestPurchasesManager::ChestPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora,
    const SettingsModel& settings, InventoryModel& inventory, UIModel& ui, TimeModel&)
    : _owner(owner)
    , _data(data)
    , _plexora(plexora)
    , _settings(settings)
    , _inventory(inventory)
    , _ui(ui)
{
}

// Asks for the content without testing that the tier is configured, so a caller has to know that
// already, from HasChestContent or CanBeOpened.
const ShopChestContent& ChestPurchasesManager::GetChestContent(ShopChestsTier tier) const
{
    return _settings.Remote().Shop().ChestsConfig().GetChestContent(tier);
}

bool ChestPurchasesManager::CanBeOpened(ShopChestsTier tier) const
{
    // The order matters: the content may be asked for only once the tier is known to have some.
    return _settings.Remote().Shop().ChestsConfig().HasChestContent(tier)
        && !GetChestContent(tier).contentRewardWeightPairs.empty() && HasEquipment(_settings.Local().Items());
}

// True means refused, so callers go on only when it is false. It has to run before anything is
// paid or watched, and it tells the player itself.
bool ChestPurchasesManager::RefuseUnopenable(ShopChestsTier tier) const
{
    if (CanBeOpened(tier)) {
        return false;
    }
    // Paying would give a piece without a rarity, or none at all.
    OrvoLogger::LogError("Chest {} has no rarities to draw, or the catalogue has no equipment.", tier);
    ShowFloatingText(_ui, "Not available yet.");
    return true;
}

bool ChestPurchasesManager::TryBuyShopChestTier(ShopChestsTier tier)
{
    // The way of paying is dropped here, because the event already carries it to the listeners.
    ShopChestClaimType claimType = ShopChestClaimType::None;
    return !RefuseUnopenable(tier) && TryPay(tier, claimType, true);
}

bool ChestPurchasesManager::TryOpenAgainChestClaim(ShopChestsTier tier, ShopChestClaimType& claimType)
{
    // Cleared first, so that a refused or unpaid opening does not leave the way the last one was
    // paid.
    claimType = ShopChestClaimType::None;
    return !RefuseUnopenable(tier) && TryPay(tier, claimType, false);
}

bool ChestPurchasesManager::TryPay(ShopChestsTier tier, ShopChestClaimType& claimType, bool announces)
{
    const ShopChestContent& content = GetChestContent(tier);
    // Keys win over gems: with enough of both, only the keys are taken. Keys that fall short are
    // not topped up with gems, and the full price is due.
    const bool hasKeys = _inventory.HasEnough(content.keyId, content.requiredKeyAmount);
    const int price = GetChestPriceByTier(tier);
    if (!hasKeys && !_inventory.HasEnough(ItemId::Gems, price)) {
        if (announces) {
            ShopChestBuyTried.Raise(false, tier, ShopChestClaimType::None);
        }
        Sounds::Play(&Sounds::purchaseFailError);
        return false;
    }
    claimType = hasKeys ? ShopChestClaimType::Key : ShopChestClaimType::Gem;
    // The opening is counted before it is announced, so a listener that draws the rarity at once
    // already works with the lowered counter.
    TryChangeTierTwoSecuredRewardCount(tier, true);
    if (announces) {
        ShopChestBuyTried.Raise(true, tier, claimType);
    }
    // The claim type has to be set by now, since None would make the source "Unknown".
    const std::string source = GetShopChestMovementSource(tier, claimType);
    if (hasKeys) {
        _inventory.Remove(content.keyId, content.requiredKeyAmount, source);
    } else {
        _inventory.Remove(ItemId::Gems, price, source);
    }
    return true;
}

void ChestPurchasesManager::TryWatchAdForShopChest(ShopChestsTier tier)
{
    if (!HasClaimedShopChestTierCooldownFinished(tier)) {
        ShowFloatingText(_ui, "Not available yet.");
        return;
    }
    // Tested before the video starts, so that nobody watches one for a chest that has nothing to
    // draw.
    if (RefuseUnopenable(tier)) {
        return;
    }
    if (!_plexora.IsRewardedVideoAvailable(AdPlacement::rew_GetShopFreeCoins)) {
        ShowFloatingText(_ui, "Rewarded video is not available.");
        return;
    }
    _plexora.ShowRewardedVideo(
        AdPlacement::rew_GetShopFreeCoins, &_owner, [this, tier](bool wasWatched) { CompleteVideo(tier, wasWatched); });
}

void ChestPurchasesManager::CompleteVideo(ShopChestsTier tier, bool wasWatched)
{
    if (wasWatched) {
        TryChangeTierTwoSecuredRewardCount(tier, false);
        // A cooldown that is already running stays as it is, so another finished video does not
        // push it further away.
        if (HasClaimedShopChestTierCooldownFinished(tier)) {
            // From the next reset hour, also in the second after one, before the time model has moved on.
            const DateTime nextReset = TimeModel::NextResetAfter(TimeModel::CurrentTimeUtc());
            // With 2 reset days, a video watched before Tuesday's reset hour makes the next one
            // available at Thursday's. With 0 days it is Tuesday's.
            _data.nextChestAdResetDateTimes[tier] =
                ToUnixTimeStamp(nextReset + std::chrono::days(GetChestContent(tier).freeAdResetDays));
            _data.Save();
        }
    } else {
        ShowFloatingText(_ui, "Failed to complete Rewarded ad.");
    }
    // Raised for both outcomes, and after the cooldown was stored, so a listener that asks for it
    // sees the new state.
    ShopChestAdvertisementWatched.Raise(wasWatched, tier);
}

void ChestPurchasesManager::TryChangeTierTwoSecuredRewardCount(ShopChestsTier tier, bool save)
{
    if (tier != ShopChestsTier::Tier2) {
        return;
    }
    // The counter holds how many openings are left until the secured one. Set to 10, it reaches 0
    // with the tenth opening, and the draw for that opening gives the secured rarity.
    --_data.remainingShopChestTierTwoCountForSecuredReward;
    ChestTierTwoSecuredRewardCountChanged.Raise(_data.remainingShopChestTierTwoCountForSecuredReward);
    if (save) {
        _data.Save();
    }
}

bool ChestPurchasesManager::HasClaimedShopChestTierCooldownFinished(ShopChestsTier tier) const
{
    const auto found = _data.nextChestAdResetDateTimes.find(tier);
    // A tier that has no entry yet is treated like one whose cooldown was cleared.
    const std::int64_t availableFrom =
        found == _data.nextChestAdResetDateTimes.end() ? StoreData::NoCooldown : found->second;
    return TimeModel::CurrentTimeUtc() >= ToDateTime(availableFrom);
}

int ChestPurchasesManager::GetRemainingDaysForChestAdResetTime(ShopChestsTier tier) const
{
    const auto found = _data.nextChestAdResetDateTimes.find(tier);
    if (found == _data.nextChestAdResetDateTimes.end()) {
        return 0;
    }
    // Only whole days count: 47 hours left give 1, and 23 hours give 0, the same as a tier without
    // an entry.
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::days>(ToDateTime(found->second) - TimeModel::CurrentTimeUtc()).count());
}

bool ChestPurchasesManager::HasEnoughKeysForShopChest(ShopChestsTier tier) const
{
    // The content is fetched before the tier is compared, so even the first tier has to be
    // configured here.
    const ShopChestContent& content = GetChestContent(tier);
    return tier == ShopChestsTier::Tier2 && _inventory.HasEnough(content.keyId, content.requiredKeyAmount);
}

bool ChestPurchasesManager::HasAvailableUserActions() const
{
    return std::ranges::any_of(EnumValues<ShopChestsTier>(), [this](ShopChestsTier tier) {
        // CanBeOpened comes first because the key check needs configured content. A chest that
        // could only be bought with gems does not count as an action.
        return CanBeOpened(tier) && (HasClaimedShopChestTierCooldownFinished(tier) || HasEnoughKeysForShopChest(tier));
    });
}

int ChestPurchasesManager::GetChestPriceByTier(ShopChestsTier tier) const
{
    return _settings.Remote().Shop().ChestsConfig().HasChestContent(tier) ? GetChestContent(tier).shopChestPrice
                                                                          : PriceOfUnconfigured;
}

std::string ChestPurchasesManager::GetShopChestMovementSource(ShopChestsTier tier, ShopChestClaimType claimType)
{
    // A tier with the enum value 1 gives a source that begins with "ShopChest_Tier2_" and ends in
    // the claim type; a claim type of None gives "Unknown".
    const bool isKnown = IsEnumMember(tier)
        && (claimType == ShopChestClaimType::Ad || claimType == ShopChestClaimType::Key
            || claimType == ShopChestClaimType::Gem);
    return isKnown ? fmt::format("ShopChest_Tier{}_{}", static_cast<int>(tier) + 1, claimType) : "Unknown";
}

ItemId ChestPurchasesManager::GetRandomEquipmentItemId() const
{
    return DrawEquipmentItemId(_settings.Local().Items());
}

Rarity ChestPurchasesManager::GetRandomEquipmentRarity(ShopChestsTier tier)
{
    // Starting the counter again belongs to the draw, so one counted opening should be followed by
    // one draw.
    if (tier == ShopChestsTier::Tier2 && _data.remainingShopChestTierTwoCountForSecuredReward <= 0) {
        _data.remainingShopChestTierTwoCountForSecuredReward = MaxShopTierTwoSecuredRewardCount();
        return ChestTierTwoSecuredRarity();
    }
    if (!_settings.Remote().Shop().ChestsConfig().HasChestContent(tier)) {
        OrvoLogger::LogError("Store model Failed to get Random Equipment item ID.");
        return Rarity::Unset;
    }
    const auto& pairs = GetChestContent(tier).contentRewardWeightPairs;
    int weights = 0;
    for (const ShopChestRarityWeightPairInfo& pair : pairs) {
        weights += pair.weight;
    }
    // Inclusive of the sum: the first rarity has one value more than its weight.
    int drawn = Random::Range(0, weights + 1);
    // Each miss takes the pair's weight off the drawn number. With weights 70, 25 and 5, a draw
    // from 0 to 70 picks the first; 71 becomes 1 and picks the second; 96 becomes 26, then 1, and
    // picks the third.
    for (const ShopChestRarityWeightPairInfo& pair : pairs) {
        if (drawn <= pair.weight) {
            return pair.contentRarity;
        }
        drawn -= pair.weight;
    }
    // An empty list ends here; otherwise the last pair takes whatever is left of the draw.
    OrvoLogger::LogError("Could not pick a rarity for random weight: {}.", drawn);
    return Rarity::Unset;
}

int ChestPurchasesManager::MaxShopTierTwoSecuredRewardCount() const
{
    return _settings.Remote().Shop().MaxShopChestTierTwoCountForSecuredReward();
}

Rarity ChestPurchasesManager::ChestTierTwoSecuredRarity() const
{
    return _settings.Remote().Shop().ContentRarityForShopChestTierTwoSecuredReward();
}

int ChestPurchasesManager::GetRemainingChestTierTwoCountForSecuredReward() const
{
    return _data.remainingShopChestTierTwoCountForSecuredReward;
}

void ChestPurchasesManager::TryResetWatchAdForShopChests()
{
    for (const ShopChestsTier tier : EnumValues<ShopChestsTier>()) {
        const bool isAvailable = HasClaimedShopChestTierCooldownFinished(tier);
        // Raised for each tier at each call, not only when the availability changes.
        ShopChestWatchAdCooldownFinished.Raise(isAvailable, tier);
        // The value is cleared only if it is not clear yet, which keeps frequent calls from saving
        // each time.
        if (auto& availableFrom = _data.nextChestAdResetDateTimes[tier];
            isAvailable && availableFrom != StoreData::NoCooldown) {
            availableFrom = StoreData::NoCooldown;
            _data.Save();
        }
    }
}

}
