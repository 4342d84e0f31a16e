#include "game/ui/shop/ShopUITypes.h"

#include "game/ui/shop/GetMoreItemsWindow.h"
#include "game/ui/shop/ItemForeverBoostButton.h"
#include "game/ui/shop/ShopPurchaseConfirmationWindow.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/ui/shop/cards/ShopItemView.h"

namespace Dustreach::UI {

void RegisterShopUITypes()
{
    Types::Register<GetItemsForAdView, GetItemsForDiamondsView, GetMoreItemsWindow, ItemForeverBoostButtonView,
        ShopElementRewardComponent, ShopItemView, ShopPurchaseConfirmationWindow, ShopWindow>();
}

}
