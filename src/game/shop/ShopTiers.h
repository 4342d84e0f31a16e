#pragma once

#include "game/Prelude.h"

namespace Dustreach {

ENGINE_ENUM(ShopChestsTier, Tier1, Tier2);
/// How a chest was paid for.
ENGINE_ENUM(ShopChestClaimType, None, Ad, Key, Gem);
ENGINE_ENUM(ShopCoinsTier, CoinTierOne, CoinTierTwo, CoinTierThree);
/// The first coin tier is free once a day, then once more for a video.
ENGINE_ENUM(ShopCoinTierOneType, Free, Ad, Depleted);

}
