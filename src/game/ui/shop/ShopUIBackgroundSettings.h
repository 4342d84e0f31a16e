#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/shop/ShopTiers.h"
#include "game/shop/StoreProduct.h"

namespace Dustreach {

/// The look shared by the cards of one section of the shop.
struct ShopItemUI {
    LazyAsset<Sprite> background;
    /// None hides the gradient.
    LazyAsset<Sprite> gradient;
    /// The price button while it asks for a price, for a video, and while it waits.
    LazyAsset<Sprite> defaultValueBackground;
    LazyAsset<Sprite> adValueBackground;
    LazyAsset<Sprite> timerValueBackground;
    /// Of the reward area.
    Color overlayColor{1.0f, 1.0f, 1.0f, 0.9f};

    void Describe(Fields& fields);
};

struct ShopCoinTierSprites {
    ShopCoinsTier coinItemTier = ShopCoinsTier::CoinTierOne;
    LazyAsset<Sprite> coinRewardIcon;

    void Describe(Fields& fields);
};

struct ShopStoreProductSprites {
    StoreProductName productId = StoreProductName::None;
    LazyAsset<Sprite> rewardIcon;

    void Describe(Fields& fields);
};

struct ShopChestTierSettings {
    ShopChestsTier shopChestTier = ShopChestsTier::Tier1;
    LazyAsset<Sprite> chestRewardIcon;
    LazyAsset<Sprite> chestRewardBackground;
    LazyAsset<Sprite> chestOverlayBackground;
    Color overlayColor;

    void Describe(Fields& fields);
};

/// The pictures and colours of the shop's cards. Within a list the first entry of a key wins, and a key that is not
/// listed gives no picture.
class ShopUIBackgroundSettings {
public:
    void Describe(Fields& fields);

    [[nodiscard]] const ShopItemUI& GetShopCoinUIElements() const { return _shopCoinUIElements; }
    [[nodiscard]] const ShopItemUI& GetGemUIElements() const { return _shopGemUIElements; }
    [[nodiscard]] const ShopItemUI& GetTicketUIElements() const { return _shopTicketUIElements; }
    [[nodiscard]] Asset<Sprite> GetCoinTierRewardIcon(ShopCoinsTier tier) const;
    [[nodiscard]] Asset<Sprite> GetGemProductRewardIcon(StoreProductName product) const;
    [[nodiscard]] Asset<Sprite> GetTicketProductRewardIcon(StoreProductName product) const;
    [[nodiscard]] Asset<Sprite> GetChestRewardIcon(ShopChestsTier tier) const;
    [[nodiscard]] Asset<Sprite> GetChestBackground(ShopChestsTier tier) const;
    [[nodiscard]] Asset<Sprite> GetChestOverlayBackground(ShopChestsTier tier) const;
    /// Transparent black for a tier that is not listed.
    [[nodiscard]] Color GetChestOverlayColor(ShopChestsTier tier) const;

private:
    [[nodiscard]] const ShopChestTierSettings* FindChest(ShopChestsTier tier) const;

    ShopItemUI _shopCoinUIElements;
    ShopItemUI _shopGemUIElements;
    ShopItemUI _shopTicketUIElements;
    std::vector<ShopCoinTierSprites> _allCoinTierRewardSprites;
    std::vector<ShopStoreProductSprites> _allGemTierRewardSprites;
    std::vector<ShopStoreProductSprites> _allTicketTierRewardSprites;
    std::vector<ShopChestTierSettings> _allChestTierSprites;
};

}
