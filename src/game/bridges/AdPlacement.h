#pragma once

#include "engine/core/Enum.h"

namespace Dustreach {

/// Every place that asks for an ad. The names go to the SDK as they stand, and so into the analytics.
ENGINE_ENUM(AdPlacement, None, rew_SkipCraftTime, rew_SkipToolUpgradeTime, rew_SkipObjectUpgradeTime,
    rew_GetResourcesForCraft, rew_GetResourcesForToolUpgrade, rew_GetResourcesForObjectUpgrade,
    rew_GetResourcesForExpedition, int_Gameplay, rew_GetShopFreeCoins, rew_GetToolBooster, rew_GetDailyDealFreeGems,
    rew_GetMoreCrystalsForAlienMines, rew_ReviveInAlienMines, rew_GetMoreCoinsForExpedition);

}
