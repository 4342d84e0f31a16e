/*
 * Finds the shop's pictures and colours by tier or product, in lists whose fields are bound by
 * name in the Describe methods. Each lookup searches its list from the front and falls back to an
 * empty result for a key that is missing. Gem and ticket lookups share IconOf and the chest
 * lookups share FindChest, while coins have their own search because their entries have a
 * different type. Icons are held as lazy assets, and Get is called just on the entry that was
 * found.
 */
#include "game/ui/shop/ShopUIBackgroundSettings.h"

namespace Dustreach {

namespace {

// Compares the productId of each entry with the product and stops at the first match: in a list
// keyed Gem1, None, Gem1, a search for Gem1 ends at index 0. The end test must come first, as
// there is no entry to read there.
Asset<Sprite> IconOf(const std::vector<ShopStoreProductSprites>& sprites, StoreProductName product)
{
    const auto found = std::ranges::find(sprites, product, &ShopStoreProductSprites::productId);
    return found == sprites.end() ? Asset<Sprite>() : found->rewardIcon.Get();
}

}

// The two optional fields are the ones with a usable value when left out: no gradient, and an
// overlay of white at 0.9 opacity.
void ShopItemUI::Describe(Fields& fields)
{
    fields.Add("background", background);
    fields.Optional("gradient", gradient);
    fields.Add("defaultValueBackground", defaultValueBackground);
    fields.Add("adValueBackground", adValueBackground);
    fields.Add("timerValueBackground", timerValueBackground);
    fields.Optional("overlayColor", overlayColor);
}

void ShopCoinTierSprites::Describe(Fields& fields)
{
    fields.Add("coinItemTier", coinItemTier);
    fields.Add("coinRewardIcon", coinRewardIcon);
}

void ShopStoreProductSprites::Describe(Fields& fields)
{
    fields.Add("productId", productId);
    fields.Add("rewardIcon", rewardIcon);
}

// The overlay colour is a required field here, unlike the one in ShopItemUI.
void ShopChestTierSettings::Describe(Fields& fields)
{
    fields.Add("shopChestTier", shopChestTier);
    fields.Add("chestRewardIcon", chestRewardIcon);
    fields.Add("chestRewardBackground", chestRewardBackground);
    fields.Add("chestOverlayBackground", chestOverlayBackground);
    fields.Add("overlayColor", overlayColor);
}

// The strings are written apart from the member names, so renaming a member leaves them unchanged.
// Changing a string means changing the data that uses it.
void ShopUIBackgroundSettings::Describe(Fields& fields)
{
    fields.Add("shopCoinUIElements", _shopCoinUIElements);
    fields.Add("shopGemUIElements", _shopGemUIElements);
    fields.Add("shopTicketUIElements", _shopTicketUIElements);
    fields.Add("allCoinTierRewardSprites", _allCoinTierRewardSprites);
    fields.Add("allGemTierRewardSprites", _allGemTierRewardSprites);
    fields.Add("allTicketTierRewardSprites", _allTicketTierRewardSprites);
    fields.Add("allChestTierSprites", _allChestTierSprites);
}

Asset<Sprite> ShopUIBackgroundSettings::GetCoinTierRewardIcon(ShopCoinsTier tier) const
{
    const auto found = std::ranges::find(_allCoinTierRewardSprites, tier, &ShopCoinTierSprites::coinItemTier);
    return found == _allCoinTierRewardSprites.end() ? Asset<Sprite>() : found->coinRewardIcon.Get();
}

Asset<Sprite> ShopUIBackgroundSettings::GetGemProductRewardIcon(StoreProductName product) const
{
    return IconOf(_allGemTierRewardSprites, product);
}

// Searches the ticket list alone, so a product listed only among the gems gives no picture here.
Asset<Sprite> ShopUIBackgroundSettings::GetTicketProductRewardIcon(StoreProductName product) const
{
    return IconOf(_allTicketTierRewardSprites, product);
}

// The pointer leads into the vector, so it is valid only while the list stays unchanged. Null lets
// each caller choose its own fallback, a picture or a colour.
const ShopChestTierSettings* ShopUIBackgroundSettings::FindChest(ShopChestsTier tier) const
{
    const auto found = std::ranges::find(_allChestTierSprites, tier, &ShopChestTierSettings::shopChestTier);
    return found == _allChestTierSprites.end() ? nullptr : &*found;
}

Asset<Sprite> ShopUIBackgroundSettings::GetChestRewardIcon(ShopChestsTier tier) const
{
    const ShopChestTierSettings* chest = FindChest(tier);
    return chest ? chest->chestRewardIcon.Get() : Asset<Sprite>();
}

Asset<Sprite> ShopUIBackgroundSettings::GetChestBackground(ShopChestsTier tier) const
{
    const ShopChestTierSettings* chest = FindChest(tier);
    return chest ? chest->chestRewardBackground.Get() : Asset<Sprite>();
}

Asset<Sprite> ShopUIBackgroundSettings::GetChestOverlayBackground(ShopChestsTier tier) const
{
    const ShopChestTierSettings* chest = FindChest(tier);
    return chest ? chest->chestOverlayBackground.Get() : Asset<Sprite>();
}

// A colour has no empty state as an asset does, so zero alpha stands for a missing tier. A caller
// cannot tell it from a tier listed with that same colour.
Color ShopUIBackgroundSettings::GetChestOverlayColor(ShopChestsTier tier) const
{
    const ShopChestTierSettings* chest = FindChest(tier);
    return chest ? chest->overlayColor : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

}
