/*
 * Gives each save group its fixed text. A data record hands the text to ModelDataBase in its
 * constructor, as GraphicsQualityModelData and HapticData do, and LocalSaver puts it after
 * "DataVersion_" to form the key of the group's version. The texts must differ from one another,
 * or two groups would share a version key and overwrite each other's version. A constant may be
 * renamed as long as its text stays.
 */
#pragma once

#include <string_view>

/// The names of the save groups. They are written to players' saves, so none may ever change.
namespace Dustreach::DataGroup {

inline constexpr std::string_view AlienMinesCinematicModel = "AlienMinesCinematicModel";
inline constexpr std::string_view AlienMinesModel = "AlienMinesModel";
inline constexpr std::string_view AudioModel = "AudioModel";
inline constexpr std::string_view BattlePassModel = "BattlePassModel";
inline constexpr std::string_view BoostersModel = "BoostersModel";
inline constexpr std::string_view CharacterGatheringModel = "CharacterGatheringModel";
inline constexpr std::string_view CollectableObjectsModel = "CollectableObjectsModel";
inline constexpr std::string_view CraftModel = "CraftModel";
inline constexpr std::string_view DailyMissionsModel = "DailyMissionsModel";
inline constexpr std::string_view DebugModel = "DebugModel";
inline constexpr std::string_view DestructibleObjectsModel = "DestructibleObjectsModel";
inline constexpr std::string_view EnemiesSpawnModel = "EnemiesSpawnModel";
inline constexpr std::string_view ExpeditionsModel = "ExpeditionsModel";
inline constexpr std::string_view FarmCinematicModel = "FarmCinematicModel";
inline constexpr std::string_view GameplaySessionModel = "GameplaySessionModel";
inline constexpr std::string_view GlobalProgressModel = "GlobalProgressModel";
// The group's version is stored under "DataVersion_GraphicsQualityModel", while its fields keep
// their own keys, such as "GraphicsQualityLevel", without the group's name.
inline constexpr std::string_view GraphicsQualityModel = "GraphicsQualityModel";
// The text has an "s" that the constant lacks. Making the two match would leave the version in
// existing saves unfound, and the group would load as version 0.0.
inline constexpr std::string_view HapticModel = "HapticsModel";
inline constexpr std::string_view HorseModel = "HorseModel";
inline constexpr std::string_view InventoryModel = "InventoryModel";
inline constexpr std::string_view MinersTownCinematicModel = "MinersTownCinematicModel";
inline constexpr std::string_view NativeCinematicModel = "NativeCinematicModel";
inline constexpr std::string_view NearestTownCinematicModel = "NearestTownCinematicModel";
inline constexpr std::string_view NewFeatureModel = "NewFeatureModel";
inline constexpr std::string_view PerksModel = "PerksModel";
inline constexpr std::string_view PrisonCinematicModel = "PrisonCinematicModel";
inline constexpr std::string_view RegenerateItemsModel = "RegenerateItemsModel";
// LocalSaver compares group names with this one to leave the group out of the key-value store,
// both when saving and when deleting.
inline constexpr std::string_view SavingModelCloudStorage = "SavingModelCloudStorage";
inline constexpr std::string_view ScavengeModel = "ScavengeModel";
inline constexpr std::string_view SingleEnterTriggerModel = "SingleEnterTriggerModel";
inline constexpr std::string_view SpecialOffersModel = "SpecialOffersModel";
inline constexpr std::string_view StatisticsModel = "StatisticsModel";
inline constexpr std::string_view StoreModel = "StoreModel";
inline constexpr std::string_view TownCenterCinematicModel = "TownCenterCinematicModel";
inline constexpr std::string_view TutorialModel = "TutorialModel";
inline constexpr std::string_view UpgradableObjectsModel = "UpgradableObjectsModel";

}
