/*
 * Reads the designers' settings from content and hands each record out by const reference.
 * Constructing the collection reads all the files at once, through a small wrapper that pairs a
 * record with the name of its file. After that the accessors only reach into memory, so they can
 * be called often. The wrappers sit in a struct behind a pointer, which keeps their types out of
 * the class's own definition. Models get this collection as a constructor argument when they ask
 * for it.
 */
#include "game/models/settings/ScriptableSettingsCollection.h"

#include "game/bridges/GameAdSettings.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/expeditions/mines/AlienMinesSettings.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/flow/scenes/ScenesSettings.h"
#include "game/gameplay/camera/GameplayCameraSettings.h"
#include "game/gameplay/character/CharacterSettings.h"
#include "game/gameplay/effects/VisualEffectsSettings.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "game/graphics/GlobalTintSettings.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/catalogue/IconsCollection.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/catalogue/ItemsWithAmount.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/MailmanSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/items/perks/PerksSettings.h"
#include "game/items/tools/GatheringToolsSettings.h"
#include "game/meta/missions/DailyMissionsSettings.h"
#include "game/meta/notifications/LocalNotificationsSettings.h"
#include "game/meta/pass/BattlePassSettings.h"
#include "game/shop/offers/SpecialOffersSettings.h"
#include "game/shop/packs/CPBoostersSettings.h"
#include "game/ui/hud/features/NewFeatureButtonSettings.h"
#include "game/ui/shop/ShopUIBackgroundSettings.h"
#include "game/world/destructibles/DestructibleObjectsModel.h"
#include "game/world/enemies/EnemiesSettings.h"
#include "game/world/horse/HorseModel.h"
#include "game/world/props/CompanionsSettings.h"
#include "game/world/upgradables/UpgradableObjectsSettings.h"

namespace Dustreach {

namespace {

/// A record that reads itself from settings/.
template <class T>
struct SettingsFile {
    // The record is default-constructed before this body runs, and the read then fills it in
    // place. The name is given without its folder, so "tasks" is read from settings/tasks. The
    // constructor is explicit, which the members below allow because they use braces without an
    // equals sign.
    explicit SettingsFile(std::string_view name) { Content::Read(fmt::format("settings/{}", name), record); }

    // Public, because the accessors at the end of the file return a reference straight to it.
    T record;
};

}

struct ScriptableSettingsCollection::Files {
    // Members are initialized in the order of declaration, so the files are read from top to
    // bottom, starting with this one. The string is the only link between a record and its file: a
    // wrong name still compiles and shows itself only when the collection is constructed.
    SettingsFile<GlobalProgressSettings> globalProgress{"global-progress"};
    SettingsFile<TasksSettings> tasks{"tasks"};
    SettingsFile<GameAdSettings> gameAds{"game-ads"};
    SettingsFile<ItemsSettings> items{"items"};
    SettingsFile<ItemBackgroundSettings> itemBackground{"item-background"};
    SettingsFile<IconsCollection> icons{"icons"};
    // The record is a general list of items with amounts, so the names of the member and the file
    // alone tell what this one is for.
    SettingsFile<ItemsWithAmount> itemsGivenForAd{"items-given-for-ad"};
    SettingsFile<CombatStatsSettings> combatStats{"combat-stats"};
    SettingsFile<EquipmentBalanceSettings> equipmentBalance{"equipment-balance"};
    SettingsFile<GatheringToolsSettings> gatheringTools{"gathering-tools"};
    SettingsFile<CharacterSettings> character{"character"};
    SettingsFile<GameplayCameraSettings> gameplayCamera{"gameplay-camera"};
    SettingsFile<CraftSettings> craft{"craft"};
    SettingsFile<MailmanSettings> mailman{"mailman"};
    SettingsFile<PerksSettings> perks{"perks"};
    // The accessor for this record is GetNewFeatureButtonSettings, so a search for the file's name
    // won't find it.
    SettingsFile<NewFeatureButtonSettings> newFeatures{"new-features"};
    SettingsFile<CompanionsSettings> companions{"companions"};
    // The member and the file speak of power packs, while the type and the accessor say
    // CPBoosters. All four names mean the same record.
    SettingsFile<CPBoostersSettings> powerPacks{"power-packs"};
    SettingsFile<ShopUIBackgroundSettings> shopUIBackground{"shop-ui-background"};
    SettingsFile<SpecialOffersSettings> specialOffers{"special-offers"};
    SettingsFile<UpgradableObjectsSettings> upgradableObjects{"upgradable-objects"};
    // The file and the member have a shorter name than the accessor, which is
    // DestructibleObjectsHealth.
    SettingsFile<DestructibleObjectsHealthSettings> destructiblesHealth{"destructibles-health"};
    SettingsFile<HorseSettings> horse{"horse"};
    SettingsFile<VisualEffectsSettings> visualEffects{"visual-effects"};
    SettingsFile<EnemiesSettings> enemies{"enemies"};
    SettingsFile<ScenesSettings> scenes{"scenes"};
    SettingsFile<GlobalTintSettings> globalTint{"global-tint"};
    SettingsFile<ExpeditionsSettings> expeditions{"expeditions"};
    SettingsFile<AlienMinesSettings> alienMines{"alien-mines"};
    // This is the local part of the battle pass settings. RemoteSettingsProvider holds the remote
    // part as a separate record, and nothing here merges the two.
    SettingsFile<BattlePass::BattlePassesLocalSettings> battlePasses{"battle-passes"};
    SettingsFile<LocalNotificationsSettings> localNotifications{"local-notifications"};
    // The daily missions are divided in the same way, with their remote part in a type of its own.
    SettingsFile<DailyMissions::DailyMissionsLocalSettings> dailyMissions{"daily-missions"};
};

// This is where the reading happens, so constructing a collection costs as much as loading all its
// files. If one read throws, the records read before it are destroyed and no collection comes into
// being.
ScriptableSettingsCollection::ScriptableSettingsCollection()
    : _files(std::make_unique<Files>())
{
}

// The unique_ptr needs the full definition of Files to delete it, so the destructor is defined
// below that struct and not in the class.
ScriptableSettingsCollection::~ScriptableSettingsCollection() = default;

// clang-format off
using Collection = ScriptableSettingsCollection;
// Each accessor steps through the wrapper to its record, so callers never see the wrapper. The
// references last as long as the collection, and because they are const a model can't change the
// settings that others read. A new record needs a member above, an accessor here and a file in the
// settings folder.
const GlobalProgressSettings& Collection::GlobalProgress() const { return _files->globalProgress.record; }
const DestructibleObjectsHealthSettings& Collection::DestructibleObjectsHealth() const { return _files->destructiblesHealth.record; }
const HorseSettings& Collection::Horse() const { return _files->horse.record; }
const VisualEffectsSettings& Collection::VisualEffects() const { return _files->visualEffects.record; }
const EnemiesSettings& Collection::Enemies() const { return _files->enemies.record; }
const ScenesSettings& Collection::Scenes() const { return _files->scenes.record; }
const GlobalTintSettings& Collection::GlobalTint() const { return _files->globalTint.record; }
const ExpeditionsSettings& Collection::Expeditions() const { return _files->expeditions.record; }
const AlienMinesSettings& Collection::AlienMines() const { return _files->alienMines.record; }
const BattlePass::BattlePassesLocalSettings& Collection::BattlePasses() const { return _files->battlePasses.record; }
const LocalNotificationsSettings& Collection::LocalNotifications() const { return _files->localNotifications.record; }
const DailyMissions::DailyMissionsLocalSettings& Collection::DailyMissions() const { return _files->dailyMissions.record; }
const TasksSettings& Collection::Tasks() const { return _files->tasks.record; }
const GameAdSettings& Collection::GameAds() const { return _files->gameAds.record; }
const ItemsSettings& Collection::Items() const { return _files->items.record; }
const ItemBackgroundSettings& Collection::ItemBackground() const { return _files->itemBackground.record; }
// Returns the record of the member called icons, which is read from settings/icons.
const IconsCollection& Collection::GetIconsCollection() const { return _files->icons.record; }
const ItemsWithAmount& Collection::ItemsGivenForAd() const { return _files->itemsGivenForAd.record; }
const CombatStatsSettings& Collection::CombatStats() const { return _files->combatStats.record; }
const EquipmentBalanceSettings& Collection::EquipmentBalance() const { return _files->equipmentBalance.record; }
const GatheringToolsSettings& Collection::GatheringTools() const { return _files->gatheringTools.record; }
const CharacterSettings& Collection::Character() const { return _files->character.record; }
const GameplayCameraSettings& Collection::GameplayCamera() const { return _files->gameplayCamera.record; }
const CraftSettings& Collection::Craft() const { return _files->craft.record; }
const MailmanSettings& Collection::Mailman() const { return _files->mailman.record; }
const PerksSettings& Collection::Perks() const { return _files->perks.record; }
const NewFeatureButtonSettings& Collection::GetNewFeatureButtonSettings() const { return _files->newFeatures.record; }
const CompanionsSettings& Collection::Companions() const { return _files->companions.record; }
// Returns the record that was read from settings/power-packs.
const CPBoostersSettings& Collection::CPBoosters() const { return _files->powerPacks.record; }
const ShopUIBackgroundSettings& Collection::ShopUIBackground() const { return _files->shopUIBackground.record; }
const SpecialOffersSettings& Collection::SpecialOffers() const { return _files->specialOffers.record; }
const UpgradableObjectsSettings& Collection::UpgradableObjects() const { return _files->upgradableObjects.record; }
// clang-format on

}
