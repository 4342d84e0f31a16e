/*
 * Reads the shop's remote texts into typed records and guards the game against values it could not
 * sell by. The constructor parses the texts once, then replaces unusable coin and chest values
 * with built-in ones, so lookups afterwards need no such checks. Lookups search short lists and
 * answer an unknown key with 0, null or an empty record instead of failing. The secured rarity
 * alone is read, and checked, at each call.
 */
#include "game/shop/ShopRemoteSettings.h"

#include "framework/EnumParseHelper.h"

namespace Dustreach {

void ProductRewards::Row::Describe(Fields& fields)
{
    fields.Add("reward", reward);
    fields.Add("productId", productId);
}

// The first row with the id wins, so a later duplicate is ignored; an unlisted product gives 0.
int ProductRewards::GetReward(std::string_view productId) const
{
    const auto found = std::ranges::find(_rows, productId, &Row::productId);
    return found == _rows.end() ? 0 : found->reward;
}

void GemsConfig::Describe(Fields& fields)
{
    fields.Add("storeGemRewards", _rows);
}

void TicketsConfig::Describe(Fields& fields)
{
    fields.Add("storeTicketRewards", _rows);
}

void ItemForGemsSettings::Describe(Fields& fields)
{
    fields.Add("itemId", itemId);
    fields.Add("count", count);
    fields.Add("priceInGemsPerUnit", priceInGemsPerUnit);
}

void ItemsForGemsSettings::Describe(Fields& fields)
{
    fields.Add("itemsForGems", _itemsForGems);
}

// Null when the item isn't sold for gems. Otherwise it points into the list, so it must not
// outlive these settings.
const ItemForGemsSettings* ItemsForGemsSettings::Get(ItemId id) const
{
    const auto found = std::ranges::find(_itemsForGems, id, &ItemForGemsSettings::itemId);
    return found == _itemsForGems.end() ? nullptr : &*found;
}

void CoinsConfig::Describe(Fields& fields)
{
    fields.Add("tierOneCoinTime", tierOneCoinTime);
    fields.Add("tierTwoCoinTime", tierTwoCoinTime);
    fields.Add("tierThreeCoinTime", tierThreeCoinTime);
    fields.Add("secondTierSoftCurrencyCost", secondTierSoftCurrencyCost);
    fields.Add("thirdTierSoftCurrencyCost", thirdTierSoftCurrencyCost);
}

// Taking the least of the five checks them all at once: a single -1 makes the whole record
// unusable, while 0 is allowed.
bool CoinsConfig::IsUsable() const
{
    return std::ranges::min({tierOneCoinTime, tierTwoCoinTime, tierThreeCoinTime, secondTierSoftCurrencyCost,
               thirdTierSoftCurrencyCost})
        >= 0;
}

// Without a default case, compilers can warn when a new tier is not handled. The 0 at the end is
// for a number that is none of the tiers.
int CoinsConfig::MinutesOf(ShopCoinsTier tier) const
{
    switch (tier) {
    case ShopCoinsTier::CoinTierOne: return tierOneCoinTime;
    case ShopCoinsTier::CoinTierTwo: return tierTwoCoinTime;
    case ShopCoinsTier::CoinTierThree: return tierThreeCoinTime;
    }
    return 0;
}

void ShopChestRarityWeightPairInfo::Describe(Fields& fields)
{
    fields.Add("contentRarity", contentRarity);
    fields.Add("weight", weight);
}

void ShopChestContent::Describe(Fields& fields)
{
    fields.Add("shopChestTier", shopChestTier);
    fields.Add("keyId", keyId);
    fields.Add("requiredKeyAmount", requiredKeyAmount);
    fields.Add("shopChestHeader", shopChestHeader);
    fields.Add("shopChestPrice", shopChestPrice);
    fields.Add("freeAdResetDays", freeAdResetDays);
    fields.Add("contentRewardWeightPairs", contentRewardWeightPairs);
}

bool ShopChestContent::IsUsable() const
{
    return requiredKeyAmount >= 0 && shopChestPrice >= 0 && freeAdResetDays >= 0;
}

void ChestRarityConfig::Describe(Fields& fields)
{
    fields.Add("shopChestContents", _shopChestContents);
}

// Filters each chest's weights, so that a draw meets only real rarities. Weights of 5, -1 and 0
// for valid rarities leave 5 and 0: a zero weight is kept, a negative one is logged and dropped.
void ChestRarityConfig::AfterRead()
{
    for (ShopChestContent& content : _shopChestContents) {
        std::erase_if(content.contentRewardWeightPairs, [&content](const ShopChestRarityWeightPairInfo& pair) {
            const bool isDrawable = IsDrawableRarity(pair.contentRarity) && pair.weight >= 0;
            if (!isDrawable) {
                OrvoLogger::LogError("Chest {} leaves out the weight {} of rarity {}.", content.shopChestTier,
                    pair.weight, static_cast<int>(pair.contentRarity));
            }
            return !isDrawable;
        });
    }
}

// One negative number replaces the entire entry, rarity weights included, so remote and built-in
// values are never mixed within a chest. Tiers that are only in the built-in list are not added.
void ChestRarityConfig::ReplaceUnusableTiers(const ChestRarityConfig& builtIn)
{
    for (ShopChestContent& content : _shopChestContents) {
        if (!content.IsUsable()) {
            OrvoLogger::LogError("Chest {} has a negative price, key amount or cooldown, and is sold as built in.",
                content.shopChestTier);
            content = builtIn.GetChestContent(content.shopChestTier);
        }
    }
}

const ShopChestContent& ChestRarityConfig::GetChestContent(ShopChestsTier tier) const
{
    // Static because a reference to it is returned. An unlisted tier thus gets a record with no
    // key item and the defaults elsewhere; HasChestContent tells the two cases apart.
    static const ShopChestContent none{.keyId = ItemId::Undefined};
    const auto found = std::ranges::find(_shopChestContents, tier, &ShopChestContent::shopChestTier);
    return found == _shopChestContents.end() ? none : *found;
}

bool ChestRarityConfig::HasChestContent(ShopChestsTier tier) const
{
    return std::ranges::find(_shopChestContents, tier, &ShopChestContent::shopChestTier) != _shopChestContents.end();
}

void ShopCategoriesUnlockSettings::ShopCategoryUnlockSetting::Describe(Fields& fields)
{
    fields.Optional("category", category);
    fields.Optional("absoluteTaskNumber", absoluteTaskNumber);
}

void ShopCategoriesUnlockSettings::Describe(Fields& fields)
{
    fields.Optional("tasksToUnlockShopCategories", _tasksToUnlockShopCategories);
}

void ShopCategoriesUnlockSettings::AfterRead()
{
    // Emptied first, so reading again leaves no entries from the earlier text.
    _tasksByCategory.clear();
    for (const ShopCategoryUnlockSetting& entry : _tasksToUnlockShopCategories) {
        const ShopCategory category = EnumParseHelper::TryParse(entry.category, false, ShopCategory::None);
        // Keeps the first entry of a category: with tasks 10 and then 20 for the same one, 10
        // stays. Unknown names all fall under None, and so can't unlock or lock a real section.
        _tasksByCategory.try_emplace(category, entry.absoluteTaskNumber);
    }
}

int ShopCategoriesUnlockSettings::Get(ShopCategory category) const
{
    // A category without an entry gives task 0, and so waits for no task.
    const auto found = _tasksByCategory.find(category);
    return found == _tasksByCategory.end() ? 0 : found->second;
}

// Both ends are included. The test depends on the order of the enum, so a new drawable rarity must
// be placed between these two.
bool IsDrawableRarity(Rarity rarity)
{
    return rarity >= Rarity::Common && rarity <= Rarity::Mythical;
}

ShopRemoteSettings::ShopRemoteSettings()
    : _gems(PlexoraConfig::Parse<GemsConfig>(&RemoteGameConfig::shopGemRewards))
    , _tickets(PlexoraConfig::Parse<TicketsConfig>(&RemoteGameConfig::shopTicketRewards))
    , _coins(PlexoraConfig::Parse<CoinsConfig>(&RemoteGameConfig::shopCoinConversionStats))
    , _chests(PlexoraConfig::Parse<ChestRarityConfig>(&RemoteGameConfig::shopChestTierRewards))
    , _itemsForGems(PlexoraConfig::Parse<ItemsForGemsSettings>(&RemoteGameConfig::itemsForGems))
{
    // The coin values are replaced as a whole, even if just one of them is negative.
    if (!_coins.IsUsable()) {
        OrvoLogger::LogError("The shop's coin stats have a negative value, and the built-in ones are used.");
        _coins = CoinsConfig();
    }
    ChestRarityConfig builtInChests;
    // A default-constructed configuration carries the built-in text, untouched by remote values.
    // It must be parsed before the next call, which takes its replacements from it.
    TryParse::Json(RemoteGameConfig().shopChestTierRewards, builtInChests);
    _chests.ReplaceUnusableTiers(builtInChests);
    // Unlike the other texts, a malformed one holds no section back.
    TryParse::Json(Config().tasksToUnlockShopCategories, _unlocks);
}

// The configured number is cast unchecked to the enum, so it is tested before use; one above
// Mythical, for instance, becomes Epic. This runs at each call, so a bad number is logged each
// time.
Rarity ShopRemoteSettings::ContentRarityForShopChestTierTwoSecuredReward() const
{
    const auto rarity = static_cast<Rarity>(Config().contentRarityForShopChestTierTwoSecuredReward);
    if (!IsDrawableRarity(rarity)) {
        OrvoLogger::LogError(
            "The secured rarity {} of the special chest is no rarity, and Epic is used.", static_cast<int>(rarity));
        return Rarity::Epic;
    }
    return rarity;
}

}
