/*
 * Ties each remote key to the field that holds its value, and finds the packaged defaults for
 * settings that are JSON texts. The defaults come first: the field initializers in the class call
 * BuiltInText while the object is being built, so a field already has a value when Describe passes
 * it to Fields. Describe parses nothing and chooses nothing; it pairs names with members, and the
 * implementation of Fields does the transfer. JSON settings stay plain strings here, and the code
 * that uses them parses them.
 */
#include "game/models/RemoteGameConfig.h"

namespace Dustreach {

// The key string, not the member's name, is what identifies a setting to Fields, so changing a
// string cuts the field off from values supplied under the old one. A new setting needs a line
// here as well as a member; without the line it keeps its built-in default. The lines follow the
// order of the member declarations, which makes the two lists easy to compare.
void RemoteGameConfig::Describe(Fields& fields)
{
    fields.Optional("gatheringToolDamageMultiplier", gatheringToolDamageMultiplier);
    // This and the other JSON settings are each bound as one whole string. There is no key for a
    // single entry inside, so changing one upgrade time means supplying the entire text.
    fields.Optional("gatheringToolUpgradeTimes", gatheringToolUpgradeTimes);
    fields.Optional("craftingLimits", craftingLimits);
    fields.Optional("baseItemFindValue", baseItemFindValue);
    fields.Optional("dropModifiers", dropModifiers);
    fields.Optional("baseGatheringCritMultiplier", baseGatheringCritMultiplier);
    fields.Optional("gatheringPerkExtraDrop", gatheringPerkExtraDrop);
    fields.Optional("initialFlamethrowerFuel", initialFlamethrowerFuel);

    fields.Optional("shopGemRewards", shopGemRewards);
    fields.Optional("shopCoinConversionStats", shopCoinConversionStats);
    fields.Optional("shopChestTierRewards", shopChestTierRewards);
    fields.Optional("resourcePacks", resourcePacks);
    fields.Optional("resourcePacksByUpgradableObject", resourcePacksByUpgradableObject);
    fields.Optional("contentRarityForShopChestTierTwoSecuredReward", contentRarityForShopChestTierTwoSecuredReward);
    fields.Optional("maxShopChestTierTwoCountForSecuredReward", maxShopChestTierTwoCountForSecuredReward);
    fields.Optional("itemsForGems", itemsForGems);
    fields.Optional("enableResourcesPacksWindow", enableResourcesPacksWindow);
    // The capital letter is part of the key, and the default file is looked up with the same
    // spelling. Changing it to match its neighbours would mean changing the key, the file name and
    // the argument of the initializer together.
    fields.Optional("DailyDeals", DailyDeals);
    fields.Optional("shopTicketRewards", shopTicketRewards);
    fields.Optional("daysToResetCPBoosterOffers", daysToResetCPBoosterOffers);
    fields.Optional("cpBoosterPacks", cpBoosterPacks);
    fields.Optional("shopColorVariant", shopColorVariant);

    // Three kinds of timer and two ways to skip them give six independent keys. Setting
    // craftSkipTimeForAd to 600, for instance, leaves the ticket value and the other two timers at
    // 1200.
    fields.Optional("craftSkipTimeForAd", craftSkipTimeForAd);
    fields.Optional("gatheringToolUpgradeSkipTimeForAd", gatheringToolUpgradeSkipTimeForAd);
    fields.Optional("objectUpgradingSkipTimeForAd", objectUpgradingSkipTimeForAd);
    fields.Optional("craftSkipTimeForTicket", craftSkipTimeForTicket);
    fields.Optional("gatheringToolUpgradeSkipTimeForTicket", gatheringToolUpgradeSkipTimeForTicket);
    fields.Optional("objectUpgradingSkipTimeForTicket", objectUpgradingSkipTimeForTicket);
    fields.Optional("minTimeLeftToShowSkipButtons", minTimeLeftToShowSkipButtons);
    fields.Optional("skipTimeButtonsVariant", skipTimeButtonsVariant);

    fields.Optional("interstitialsDelay", interstitialsDelay);
    // Scene and task are separate settings, for interstitials and again for the banner. Moving the
    // starting point of one of them can therefore take two keys, and doesn't move the other.
    fields.Optional("sceneToStartShowInterstitials", sceneToStartShowInterstitials);
    fields.Optional("taskToStartShowInterstitials", taskToStartShowInterstitials);
    fields.Optional("sceneToStartShowBanner", sceneToStartShowBanner);
    fields.Optional("taskToStartShowBanner", taskToStartShowBanner);
    fields.Optional("taskToShowRateUs", taskToShowRateUs);
    fields.Optional("taskToShowNoAds", taskToShowNoAds);
    fields.Optional("enableBannerAutoRefreshOptimization", enableBannerAutoRefreshOptimization);
    fields.Optional("interstitialLogic", interstitialLogic);
    fields.Optional("noAdsTicketsReward", noAdsTicketsReward);
    fields.Optional("showGameAdTasks", showGameAdTasks);
    fields.Optional("gameAdsInComingSoonEnabled", gameAdsInComingSoonEnabled);
    fields.Optional("gameAdsConfig", gameAdsConfig);
    fields.Optional("noAdsColorVariant", noAdsColorVariant);

    fields.Optional("taskToShowShopButton", taskToShowShopButton);
    fields.Optional("taskToShowCurrencies", taskToShowCurrencies);
    fields.Optional("taskToShowInventory", taskToShowInventory);
    fields.Optional("taskToShowToolBoosterOffer", taskToShowToolBoosterOffer);
    fields.Optional("taskToShowScavengeButton", taskToShowScavengeButton);
    // The two plural keys of this group, this one and tasksToUnlockShopCategories, carry JSON
    // texts. The other keys in it each hold a single task number.
    fields.Optional("tasksToUnlockExpeditions", tasksToUnlockExpeditions);
    fields.Optional("taskToShowDailyMissionsButton", taskToShowDailyMissionsButton);
    fields.Optional("tasksToUnlockShopCategories", tasksToUnlockShopCategories);
    fields.Optional("taskToUnlockMailman", taskToUnlockMailman);
    fields.Optional("alienMinesAvailabilityTask", alienMinesAvailabilityTask);
    fields.Optional("taskToUnlockPerks", taskToUnlockPerks);
    // The three offers are bound one by one. The first two both default to 23, but they are not
    // linked, so delaying both takes two overrides.
    fields.Optional("taskToShowTicketsOffer1", taskToShowTicketsOffer1);
    fields.Optional("taskToShowTicketsOffer2", taskToShowTicketsOffer2);
    fields.Optional("taskToShowTicketsOffer3", taskToShowTicketsOffer3);
    fields.Optional("taskToShowBattlePassButton", taskToShowBattlePassButton);

    fields.Optional("showDestroyTaskWindows", showDestroyTaskWindows);
    fields.Optional("discordChannel", discordChannel);
    fields.Optional("analyticsBatchSendWaitTime", analyticsBatchSendWaitTime);
    fields.Optional("analyticsBatchEnabled", analyticsBatchEnabled);
    fields.Optional("hideResourcesPanelOnMove", hideResourcesPanelOnMove);
    fields.Optional("goToObjectOnFix", goToObjectOnFix);

    fields.Optional("gunDamageMultiplier", gunDamageMultiplier);
    fields.Optional("baseCharacterHealth", baseCharacterHealth);
    fields.Optional("characterHealthPercentRegenerationPerTick", characterHealthPercentRegenerationPerTick);
    fields.Optional("coinsDropBaseValue", coinsDropBaseValue);
    fields.Optional("cpPerHp", cpPerHp);
    fields.Optional("cpPerAtk", cpPerAtk);
    fields.Optional("atkPower", atkPower);
    fields.Optional("hpPower", hpPower);
    fields.Optional("enemyHpFormulaCoefficient", enemyHpFormulaCoefficient);
    fields.Optional("enemyDpsFormulaCoefficient", enemyDpsFormulaCoefficient);
    fields.Optional("alienEggMaxBugs", alienEggMaxBugs);
    fields.Optional("alienEggSpawnDelay", alienEggSpawnDelay);
    fields.Optional("baseCharacterDamageCritMultiplier", baseCharacterDamageCritMultiplier);
    fields.Optional("perks", perks);
    fields.Optional("minutesWorthOfLoot", minutesWorthOfLoot);

    // The bounds arrive under separate keys, and each can change alone. Raising only the minimum,
    // say to 3, leaves the maximum at its default of 2, so set the two together.
    fields.Optional("expeditionChestDraftsDropMinValue", expeditionChestDraftsDropMinValue);
    fields.Optional("expeditionChestDraftsDropMaxValue", expeditionChestDraftsDropMaxValue);
    fields.Optional("expeditionChestEquipmentDropChance", expeditionChestEquipmentDropChance);
    fields.Optional("resourcesPerLocation", resourcesPerLocation);
    fields.Optional("scavengeLootConversionStats", scavengeLootConversionStats);
    fields.Optional("enemyHpBaseForCp", enemyHpBaseForCp);
    fields.Optional("enemyDpsBaseForCp", enemyDpsBaseForCp);
    fields.Optional("expeditionCoinsInAppMultiplier", expeditionCoinsInAppMultiplier);
    fields.Optional("expeditionAdCoinsBonusEnemiesEquivalent", expeditionAdCoinsBonusEnemiesEquivalent);

    fields.Optional("energyRegenDuration", energyRegenDuration);
    fields.Optional("energyMax", energyMax);
    fields.Optional("initialResources", initialResources);
    fields.Optional("coefficients", coefficients);
    fields.Optional("dailyMissions", dailyMissions);
    fields.Optional("battlePasses", battlePasses);
    fields.Optional("battlePassResourcesPool", battlePassResourcesPool);

    fields.Optional("toolBoosterMultiplier", toolBoosterMultiplier);
    fields.Optional("toolBoosterDuration", toolBoosterDuration);
    fields.Optional("toolBoosterFreeCount", toolBoosterFreeCount);
    fields.Optional("toolBoosterCooldown", toolBoosterCooldown);

    // Poor and normal hardware each have a pair of memory sizes, while the high level has only a
    // render scale further down and no sizes of its own.
    fields.Optional("graphicsPoorHardwareRamSize", graphicsPoorHardwareRamSize);
    fields.Optional("graphicsPoorHardwareVideoMemorySize", graphicsPoorHardwareVideoMemorySize);
    fields.Optional("graphicsNormalHardwareRamSize", graphicsNormalHardwareRamSize);
    fields.Optional("graphicsNormalHardwareVideoMemorySize", graphicsNormalHardwareVideoMemorySize);
    fields.Optional("graphicsPoorRenderScale", graphicsPoorRenderScale);
    fields.Optional("graphicsNormalRenderScale", graphicsNormalRenderScale);
    fields.Optional("graphicsHighRenderScale", graphicsHighRenderScale);

    fields.Optional("alienMinesCrystalsPercentAdReward", alienMinesCrystalsPercentAdReward);
    fields.Optional("alienMinesConfig", alienMinesConfig);
    fields.Optional("allTasksCompletedShowTimesFromComingSoon", allTasksCompletedShowTimesFromComingSoon);
    fields.Optional("allTasksCompletedShowTimesOnGameStart", allTasksCompletedShowTimesOnGameStart);
    fields.Optional("allTasksCompletedNotificationVisibilityDuration", allTasksCompletedNotificationVisibilityDuration);
}

// Static, so a field initializer can call it while the object is only partly built: it reads no
// member, and the order of the fields doesn't matter to it.
std::string RemoteGameConfig::BuiltInText(std::string_view key)
{
    // The key becomes the file name unchanged, so "perks" reads settings/remote/perks.json. The
    // text is returned as it was read, without a check that it is valid JSON.
    return Content::ReadFile(fmt::format("settings/remote/{}.json", key));
}

}
