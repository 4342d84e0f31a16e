/*
 * Gives the reasons for item movements as constant texts that callers pass along when they add or
 * remove items. The constants are inline, so the header can be included anywhere without a source
 * file of its own. A new reason needs a text that no other constant has, or the two could not be
 * told apart later.
 */
#pragma once

/// Why an item came or went. Every movement carries one of these texts on to analytics, so none may change.
namespace Dustreach::ResourceMovementSource {

// These are character pointers, and == between two of them compares addresses. Compare through
// `std::string`, which is also what the inventory's change handlers receive as the source.
inline constexpr const char* Unknown = "Unknown";
inline constexpr const char* OnDataLoadedInitialItemsGranted = "OnDataLoadedInitialItemsGranted";
inline constexpr const char* StartedExpedition = "StartedExpedition";
inline constexpr const char* Debug = "Debug";
inline constexpr const char* CraftAndClaimInitialTool = "CraftAndClaimInitialTool";
inline constexpr const char* PickUpFromGround = "PickUpFromGround";
inline constexpr const char* GatheringDrop = "GatheringDrop";
inline constexpr const char* EnemyDrop = "EnemyDrop";
inline constexpr const char* WorldChestDrop = "WorldChestDrop";
inline constexpr const char* EquipmentMerge = "EquipmentMerge";
inline constexpr const char* ToolUpgrade = "ToolUpgrade";
inline constexpr const char* ResourceConverter = "ResourceConverter";
inline constexpr const char* StopCraft = "StopCraft";
// `RenewableItemsModel` passes this with what it refills, both on an ordinary tick and after a
// long absence.
inline constexpr const char* RenewableItemRegeneration = "RenewableItemRegeneration";
// This text is also the end of the next two, so a search for it inside a text finds all three.
inline constexpr const char* RewardedAd = "RewardedAd";
inline constexpr const char* CrystalsRewardedAd = "CrystalsRewardedAd";
inline constexpr const char* CoinsRewardedAd = "CoinsRewardedAd";
inline constexpr const char* GetMoreItemForGemsDealRequirement = "GetMoreItemForGemsDealRequirement";
inline constexpr const char* GetMoreItemForGemsDealReward = "GetMoreItemForGemsDealReward";
inline constexpr const char* GetMoreItemForRewardAdDealReward = "GetMoreItemForRewardAdDealReward";
inline constexpr const char* UpgradeObjectRewardAdReward = "UpgradeObjectRewardAdReward";
// A filter on the beginning "DailyMissions" catches this text and the reset, but not the milestone
// reward, which is written with "DailyMission".
inline constexpr const char* DailyMissionsReward = "DailyMissionsReward";
inline constexpr const char* DailyMissionsReset = "DailyMissionsReset";
inline constexpr const char* DailyMissionMilestoneReward = "DailyMissionMilestoneReward";
inline constexpr const char* EquipmentModifiedRarityChanged = "EquipmentModifiedRarityChanged";
// The next text begins with this whole one, so only a full comparison separates them.
inline constexpr const char* EquipmentSeenByUser = "EquipmentSeenByUser";
inline constexpr const char* EquipmentSeenByUserFirstTime = "EquipmentSeenByUserFirstTime";
inline constexpr const char* EquipmentUnequipped = "EquipmentUnequipped";
inline constexpr const char* EquipmentEquipped = "EquipmentEquipped";
inline constexpr const char* EquipmentUpgrade = "EquipmentUpgrade";
inline constexpr const char* EquipmentDowngrade = "EquipmentDowngrade";
inline constexpr const char* EquipmentLevelDown = "EquipmentLevelDown";
inline constexpr const char* EquipmentMaxUp = "EquipmentMaxUp";
inline constexpr const char* CharacterInitialization = "CharacterInitialization";
inline constexpr const char* StorylineMandatoryCollection = "StorylineMandatoryCollection";
inline constexpr const char* TriggerEnteredWithCollectableObject = "TriggerEnteredWithCollectableObject";
// The first tier has a text for each way to get it, while the second and third have one each.
inline constexpr const char* ShopCoin_Tier1_Ad = "ShopCoin_Tier1_Ad";
inline constexpr const char* ShopCoin_Tier1_Free = "ShopCoin_Tier1_Free";
inline constexpr const char* ShopCoin_Tier2 = "ShopCoin_Tier2";
inline constexpr const char* ShopCoin_Tier3 = "ShopCoin_Tier3";
// Two tiers by three ways to pay, gem, ad or key, make six texts.
inline constexpr const char* ShopChest_Tier1_Gem = "ShopChest_Tier1_Gem";
inline constexpr const char* ShopChest_Tier1_Ad = "ShopChest_Tier1_Ad";
inline constexpr const char* ShopChest_Tier1_Key = "ShopChest_Tier1_Key";
inline constexpr const char* ShopChest_Tier2_Gem = "ShopChest_Tier2_Gem";
inline constexpr const char* ShopChest_Tier2_Ad = "ShopChest_Tier2_Ad";
inline constexpr const char* ShopChest_Tier2_Key = "ShopChest_Tier2_Key";
inline constexpr const char* SkipCraftTime = "SkipCraftTime";
inline constexpr const char* NoAdsOffer = "NoAdsOffer";
inline constexpr const char* PerkUnlock = "PerkUnlock";
inline constexpr const char* ObjectDestruction = "ObjectDestruction";
inline constexpr const char* GrantingFlamethrower = "GrantingFlamethrower";
inline constexpr const char* BattlePassReward = "BattlePassReward";
inline constexpr const char* BattlePassReset = "BattlePassReset";
// In this and the next one the text has an underscore that the constant's name lacks. The text is
// what travels, so it can't be derived from the name.
inline constexpr const char* ScavengeRewardIdleLoot = "ScavengeReward_IdleLoot";
inline constexpr const char* ScavengeRewardExpeditionLoot = "ScavengeReward_ExpeditionLoot";

// A caller may add a word to these.
inline constexpr const char* DailyDeal = "DailyDeal_";
// A word can't be joined to these with + alone when it is a plain literal too; one side has to be
// a `std::string`, or the text built with `fmt::format`.
inline constexpr const char* PurchasedProduct = "PurchasedProduct_";
// The underscore keeps these apart from "UpgradeObjectRewardAdReward", which otherwise begins the
// same way.
inline constexpr const char* UpgradeObject = "UpgradeObject_";
inline constexpr const char* ScavengeHuntStart = "ScavengeHuntStart_";
inline constexpr const char* ShopDailyDealGem = "ShopDailyDealGem_";
// `ItemsCleanUpModel` passes this without a word, so its movements carry the text with the
// underscore at the end.
inline constexpr const char* SceneCompletion = "SceneCompletion_";

}
