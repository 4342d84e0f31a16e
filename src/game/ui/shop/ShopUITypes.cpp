/*
 * Registers the shop's components and windows with the engine's Types in one call.
 */
#include "game/ui/shop/ShopUITypes.h"

#include "game/ui/shop/GetMoreItemsWindow.h"
#include "game/ui/shop/ItemForeverBoostButton.h"
#include "game/ui/shop/ShopPurchaseConfirmationWindow.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/ui/shop/boosters/CPBoostersView.h"
#include "game/ui/shop/cards/ShopItemView.h"
#include "game/ui/shop/chests/ChestClaimWindow.h"
#include "game/ui/shop/chests/ShopChestView.h"
#include "game/ui/shop/offers/SpecialOfferWindow.h"
#include "game/ui/shop/packs/ResourcesPacksWindow.h"

namespace Dustreach::UI {

// Register takes the classes as template arguments, so their headers are included above. A new
// shop component needs both its header and an entry in one of these lists. The view models of
// these views are not listed, as views receive them through Init or binding.
void RegisterShopUITypes()
{
    Types::Register<GetItemsForAdView, GetItemsForDiamondsView, GetMoreItemsWindow, ItemForeverBoostButtonView>();
    Types::Register<ShopElementRewardComponent, ShopItemView, ShopPurchaseConfirmationWindow, ShopWindow, ShopChestView,
        ChestClaimAnimationView, ChestClaimWindow, CPBoosterView, CPBoostersView>();
    Types::Register<BonusView, SpecialOfferIconView, ToolOfferTweenAnimation, ShopSpecialOfferView,
        SpecialOfferWindow>();
    Types::Register<ResourcesPackItemView, ResourcesPackView, ResourcesPacksWindow>();
}

}
