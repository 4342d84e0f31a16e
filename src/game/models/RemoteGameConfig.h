/*
 * Keeps the tunable values as plain public fields, each with a default of its own: literals for
 * the numbers, packaged files for most of the texts. Constructing an object therefore already
 * reads content files, before the SDK has supplied anything. Describe then offers the same fields
 * by key, and readers use the members directly. Nothing here announces a change, so code that has
 * copied a value doesn't learn of a later one.
 */
#pragma once

#include "game/Prelude.h"
#include "sdk/IRemoteGameConfig.h"

namespace Dustreach {

/// Everything that the publisher can tune without a release. Each field is named as its key, and holds its built-in
/// default until the SDK fills it in. Whole numbers that serve as switches are on at 1.
class RemoteGameConfig final : public Plexora::IRemoteGameConfig {
public:
    // Lists the fields below by key. The class has no other way to present them, so this list and
    // the declarations have to be kept in step.
    void Describe(Fields& fields) override;

    // Gathering and crafting
    float gatheringToolDamageMultiplier = 1.0f;
    // The argument has to match both the key and the name of the file. A new text setting takes a
    // member, a line in Describe and a file under settings/remote/; the file is needed even if a
    // remote value will replace it, because the initializer runs first. It also runs for each
    // object constructed, so every new instance asks for its texts again.
    std::string gatheringToolUpgradeTimes = BuiltInText("gatheringToolUpgradeTimes");
    std::string craftingLimits = BuiltInText("craftingLimits");
    float baseItemFindValue = 1.0f;
    std::string dropModifiers = BuiltInText("dropModifiers");
    float baseGatheringCritMultiplier = 2.0f;
    int gatheringPerkExtraDrop = 1;
    int initialFlamethrowerFuel = 20;

    // The shop
    std::string shopGemRewards = BuiltInText("shopGemRewards");
    std::string shopCoinConversionStats = BuiltInText("shopCoinConversionStats");
    std::string shopChestTierRewards = BuiltInText("shopChestTierRewards");
    std::string resourcePacks = BuiltInText("resourcePacks");
    std::string resourcePacksByUpgradableObject = BuiltInText("resourcePacksByUpgradableObject");
    int contentRarityForShopChestTierTwoSecuredReward = 3;
    int maxShopChestTierTwoCountForSecuredReward = 10;
    std::string itemsForGems = BuiltInText("itemsForGems");
    // Off by default, unlike enableBannerAutoRefreshOptimization and analyticsBatchEnabled, which
    // start at 1.
    int enableResourcesPacksWindow = 0;
    std::string DailyDeals = BuiltInText("DailyDeals");
    std::string shopTicketRewards = BuiltInText("shopTicketRewards");
    int daysToResetCPBoosterOffers = 1;
    std::string cpBoosterPacks = BuiltInText("cpBoosterPacks");
    int shopColorVariant = 1;

    // Skipping timers
    float craftSkipTimeForAd = 1200.0f;
    float gatheringToolUpgradeSkipTimeForAd = 1200.0f;
    float objectUpgradingSkipTimeForAd = 1200.0f;
    float craftSkipTimeForTicket = 1200.0f;
    float gatheringToolUpgradeSkipTimeForTicket = 1200.0f;
    float objectUpgradingSkipTimeForTicket = 1200.0f;
    float minTimeLeftToShowSkipButtons = 0.0f;
    int skipTimeButtonsVariant = 1;

    // Advertising and cross-promotion
    float interstitialsDelay = 3.0f;
    int sceneToStartShowInterstitials = 1;
    int taskToStartShowInterstitials = 2;
    int sceneToStartShowBanner = 1;
    int taskToStartShowBanner = 2;
    int taskToShowRateUs = 11;
    int taskToShowNoAds = 6;
    int enableBannerAutoRefreshOptimization = 1;
    int interstitialLogic = 1;
    int noAdsTicketsReward = 10;
    // Kept as text although its default looks like a number, so it can't be compared directly with
    // a task number as the integer thresholds can.
    std::string showGameAdTasks = "1000";
    int gameAdsInComingSoonEnabled = 1;
    std::string gameAdsConfig = BuiltInText("gameAdsConfig");
    int noAdsColorVariant = 1;

    // Absolute task numbers at which features unlock
    int taskToShowShopButton = 13;
    // SettingsModel::GetAbsoluteTaskNumber counts from 0 through all scenes, so 46 is the
    // forty-seventh story task of the game and not a position within one scene. A task outside the
    // story has -1, which is below every default threshold in this group.
    int taskToShowCurrencies = 46;
    int taskToShowInventory = 13;
    int taskToShowToolBoosterOffer = 16;
    int taskToShowScavengeButton = 85;
    std::string tasksToUnlockExpeditions = BuiltInText("tasksToUnlockExpeditions");
    int taskToShowDailyMissionsButton = 40;
    std::string tasksToUnlockShopCategories = BuiltInText("tasksToUnlockShopCategories");
    int taskToUnlockMailman = 138;
    int alienMinesAvailabilityTask = 110;
    // The same default as alienMinesAvailabilityTask, but a value of its own: moving one leaves
    // the other at 110.
    int taskToUnlockPerks = 110;
    int taskToShowTicketsOffer1 = 23;
    int taskToShowTicketsOffer2 = 23;
    int taskToShowTicketsOffer3 = 50;
    int taskToShowBattlePassButton = 20;

    // Interface and services
    int showDestroyTaskWindows = 0;
    std::string discordChannel;
    float analyticsBatchSendWaitTime = 10.0f;
    int analyticsBatchEnabled = 1;
    int hideResourcesPanelOnMove = 0;
    int goToObjectOnFix = 1;

    // Combat and equipment
    float gunDamageMultiplier = 1.0f;
    float baseCharacterHealth = 100.0f;
    float characterHealthPercentRegenerationPerTick = 0.1f;
    int coinsDropBaseValue = 45;
    float cpPerHp = 2.0f;
    float cpPerAtk = 4.0f;
    float atkPower = 0.01f;
    float hpPower = 1.0f;
    float enemyHpFormulaCoefficient = 1.0f;
    float enemyDpsFormulaCoefficient = 1.0f;
    int alienEggMaxBugs = 2;
    float alienEggSpawnDelay = 5.0f;
    float baseCharacterDamageCritMultiplier = 1.5f;
    std::string perks = BuiltInText("perks");
    int minutesWorthOfLoot = 6;

    // Expeditions and scavenging
    int expeditionChestDraftsDropMinValue = 1;
    int expeditionChestDraftsDropMaxValue = 2;
    float expeditionChestEquipmentDropChance = 0.7f;
    std::string resourcesPerLocation = BuiltInText("resourcesPerLocation");
    std::string scavengeLootConversionStats = BuiltInText("scavengeLootConversionStats");
    int enemyHpBaseForCp = 50;
    int enemyDpsBaseForCp = 20;
    float expeditionCoinsInAppMultiplier = 2.0f;
    int expeditionAdCoinsBonusEnemiesEquivalent = 10;

    // Economy and seasons
    int energyRegenDuration = 1200;
    int energyMax = 30;
    std::string initialResources = BuiltInText("initialResources");
    std::string coefficients = BuiltInText("coefficients");
    std::string dailyMissions = BuiltInText("dailyMissions");
    std::string battlePasses = BuiltInText("battlePasses");
    std::string battlePassResourcesPool = BuiltInText("battlePassResourcesPool");

    // The tool booster
    float toolBoosterMultiplier = 2.0f;
    // The type carries no unit, here or for the cooldown two lines down, and 180 beside 3 doesn't
    // show that they share one. Look at how each is read before changing it.
    int toolBoosterDuration = 180;
    int toolBoosterFreeCount = 1;
    int toolBoosterCooldown = 3;

    // Graphics quality, memory in megabytes; a render scale of 0 leaves the scale alone
    int graphicsPoorHardwareRamSize = 2048;
    int graphicsPoorHardwareVideoMemorySize = 768;
    int graphicsNormalHardwareRamSize = 3500;
    int graphicsNormalHardwareVideoMemorySize = 1024;
    // With all three scales at 0, the defaults alter the render scale at no quality level.
    float graphicsPoorRenderScale = 0.0f;
    float graphicsNormalRenderScale = 0.0f;
    float graphicsHighRenderScale = 0.0f;

    // Alien mines
    float alienMinesCrystalsPercentAdReward = 1.0f;
    std::string alienMinesConfig = BuiltInText("alienMinesConfig");
    int allTasksCompletedShowTimesFromComingSoon = 1;
    int allTasksCompletedShowTimesOnGameStart = 10000;
    float allTasksCompletedNotificationVisibilityDuration = 3.5f;

private:
    /// The default of a JSON text, from settings/remote/.
    [[nodiscard]] static std::string BuiltInText(std::string_view key);
};

}
