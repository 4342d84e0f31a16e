/*
 * Declares one access point for the settings that designers write, with a getter for each record.
 * Users see just the type names here and include the full definition where they read a field. The
 * records live in a nested struct that the collection owns and never changes after construction,
 * so systems can keep the references they get for as long as the collection lives.
 */
#pragma once

#include <memory>

namespace Dustreach {

// When adding a type, use the same key, class or struct, as its definition: MSVC puts the key into
// mangled names, so a mismatch can break linking there, and other compilers may warn.
class AlienMinesSettings;
struct CPBoostersSettings;
struct CharacterSettings;
class CombatStatsSettings;
struct CompanionsSettings;
class CraftSettings;
struct DestructibleObjectsHealthSettings;
struct EnemiesSettings;
class EquipmentBalanceSettings;
class ExpeditionsSettings;
struct GameAdSettings;
struct GameplayCameraSettings;
class GatheringToolsSettings;
struct GlobalProgressSettings;
struct GlobalTintSettings;
struct HorseSettings;
class IconsCollection;
class ItemBackgroundSettings;
class ItemsSettings;
class ItemsWithAmount;
class LocalNotificationsSettings;
class MailmanSettings;
struct NewFeatureButtonSettings;
struct SpecialOffersSettings;
class PerksSettings;
struct ScenesSettings;
class ShopUIBackgroundSettings;
struct TasksSettings;
class UpgradableObjectsSettings;
struct VisualEffectsSettings;
namespace BattlePass {
class BattlePassesLocalSettings;
}
namespace DailyMissions {
class DailyMissionsLocalSettings;
}

/// The designers' settings, all read at start-up. Include the header of the one that you use.
/// Every feature's settings are only declared here; game/boot/ reads them, as the one place that knows every feature.
class ScriptableSettingsCollection {
public:
    // The records are filled by the time this returns, so whatever the reading relies on must be
    // set up before a collection is made.
    ScriptableSettingsCollection();
    // Can't be defaulted in the header, where Files is still incomplete and so can't be deleted.
    ~ScriptableSettingsCollection();

    [[nodiscard]] const GameplayCameraSettings& GameplayCamera() const;
    [[nodiscard]] const VisualEffectsSettings& VisualEffects() const;
    [[nodiscard]] const ItemsSettings& Items() const;
    [[nodiscard]] const CraftSettings& Craft() const;
    [[nodiscard]] const TasksSettings& Tasks() const;
    [[nodiscard]] const UpgradableObjectsSettings& UpgradableObjects() const;
    [[nodiscard]] const ItemBackgroundSettings& ItemBackground() const;
    [[nodiscard]] const GlobalProgressSettings& GlobalProgress() const;
    [[nodiscard]] const ItemsWithAmount& ItemsGivenForAd() const;
    [[nodiscard]] const DestructibleObjectsHealthSettings& DestructibleObjectsHealth() const;
    [[nodiscard]] const CombatStatsSettings& CombatStats() const;
    [[nodiscard]] const CharacterSettings& Character() const;
    [[nodiscard]] const EquipmentBalanceSettings& EquipmentBalance() const;
    [[nodiscard]] const EnemiesSettings& Enemies() const;
    [[nodiscard]] const IconsCollection& GetIconsCollection() const;
    [[nodiscard]] const CompanionsSettings& Companions() const;
    [[nodiscard]] const HorseSettings& Horse() const;
    [[nodiscard]] const GatheringToolsSettings& GatheringTools() const;
    [[nodiscard]] const NewFeatureButtonSettings& GetNewFeatureButtonSettings() const;
    [[nodiscard]] const CPBoostersSettings& CPBoosters() const;
    [[nodiscard]] const ShopUIBackgroundSettings& ShopUIBackground() const;
    [[nodiscard]] const SpecialOffersSettings& SpecialOffers() const;
    [[nodiscard]] const GameAdSettings& GameAds() const;
    [[nodiscard]] const MailmanSettings& Mailman() const;
    [[nodiscard]] const PerksSettings& Perks() const;
    [[nodiscard]] const ScenesSettings& Scenes() const;
    [[nodiscard]] const GlobalTintSettings& GlobalTint() const;
    [[nodiscard]] const ExpeditionsSettings& Expeditions() const;
    [[nodiscard]] const AlienMinesSettings& AlienMines() const;
    [[nodiscard]] const BattlePass::BattlePassesLocalSettings& BattlePasses() const;
    [[nodiscard]] const LocalNotificationsSettings& LocalNotifications() const;
    // Here the method hides its namespace's name for ordinary lookup, yet the qualified return
    // type still resolves, as functions are ignored before `::`.
    [[nodiscard]] const DailyMissions::DailyMissionsLocalSettings& DailyMissions() const;

private:
    struct Files;

    // Const, so the one set of records can be shared by all readers without one changing it for
    // another.
    std::unique_ptr<const Files> _files;
};

}
