/*
 * Supplies the fixed layouts of the price button, the default button picture and the purchase
 * signal that the card view-models share.
 */
#include "game/ui/shop/cards/ShopItemViewModel.h"

#include "game/ui/shop/ShopUIBackgroundSettings.h"

namespace Dustreach::UI {

ShopItemRectParameters ShopItemRectParameters::PriceState()
{
    return {
        Alignment::MiddleCenter, Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(-5.0f, 0.0f), Vec3(0.0f), Vec2(5.0f, 65.0f)};
}

ShopItemRectParameters ShopItemRectParameters::RewardedVideoState()
{
    return {Alignment::MiddleCenter, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(150.0f, 100.0f), Vec3(31.0f, 0.0f, 0.0f),
        Vec2(60.0f, 65.0f)};
}

Asset<Sprite> ShopItemViewModel::ValueBackground() const
{
    return Look().defaultValueBackground.Get();
}

void ShopItemViewModel::PulsePurchaseCompleted()
{
    // Writing false first makes the following true a change, even when an earlier purchase left
    // the property at true.
    _purchaseCompletedSuccess.SetValue(false);
    _purchaseCompletedSuccess.SetValue(true);
}

}
