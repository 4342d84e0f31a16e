#include "game/ui/shop/cards/ShopItemViewModel.h"

#include "game/ui/shop/ShopUIBackgroundSettings.h"

namespace Dustreach::UI {

Asset<Sprite> ShopItemViewModel::ValueBackground() const
{
    return Look().defaultValueBackground.Get();
}

void ShopItemViewModel::PulsePurchaseCompleted()
{
    _purchaseCompletedSuccess.SetValue(false);
    _purchaseCompletedSuccess.SetValue(true);
}

}
