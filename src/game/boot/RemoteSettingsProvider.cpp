/*
 * Keeps one view of each group of remote settings and hands it out by const reference. The
 * constructor builds all the views at once, and the accessors only pick a member, so reading a
 * setting parses nothing. The views sit in a struct behind a pointer, which lets the class refer
 * to them without their full definitions. Nothing here replaces that struct, so a reference stays
 * good for as long as the provider lives.
 */
#include "game/models/settings/RemoteSettingsProvider.h"

#include "game/analytics/AnalyticsRemoteSettings.h"
#include "game/bridges/AdSettings.h"
#include "game/bridges/GameAdsRemoteSettings.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/items/EconomyRemoteSettings.h"
#include "game/items/crafting/CraftingLimitsSettings.h"
#include "game/items/perks/PerksSettingsRemote.h"
#include "game/meta/missions/DailyMissionsSettings.h"
#include "game/meta/pass/BattlePassSettings.h"
#include "game/models/device/GraphicsQualityRemoteSettings.h"
#include "game/models/settings/BoostersRemoteSettings.h"
#include "game/models/settings/CoefficientRemoteSettings.h"
#include "game/models/settings/CombatRemoteSettings.h"
#include "game/models/settings/EquipmentRemoteSettings.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/models/settings/GatheringToolsRemoteSettings.h"
#include "game/models/settings/GeneralRemoteSettings.h"
#include "game/models/settings/MailmanRemoteSettings.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/deals/DailyDealsRemoteSettings.h"
#include "game/shop/packs/ResourcesPacksSettings.h"
#include "game/world/drops/DropModifiersSettings.h"

namespace Dustreach {

// Built in this order, which is also the order of the messages about texts that don't parse.
struct RemoteSettingsProvider::Views {
    // A view without an initializer gets its values from its own default constructor. The others
    // are parsed from an entry of the remote config that is named beside them.
    GatheringToolsRemoteSettings gathering;
    AdSettings ads;
    CombatRemoteSettings combat;
    ExpeditionsRemoteSettings expeditions;
    GeneralRemoteSettings general;
    // The template argument is the record to produce and the function argument is the entry to
    // read. The two are paired only here, so renaming an entry in the config means changing this
    // line too.
    CraftingLimitsSettings craftingLimits =
        PlexoraConfig::Parse<CraftingLimitsSettings>(&RemoteGameConfig::craftingLimits);
    EquipmentRemoteSettings equipment;
    ShopRemoteSettings shop;
    DailyDealsRemoteSettings dailyDeals;
    EconomyRemoteSettings economy;
    // This view and the next have the same type and differ only in the entry they read. The
    // compiler wouldn't notice if the two entries were swapped.
    ResourcesPacksSettings resourcesPacks =
        PlexoraConfig::Parse<ResourcesPacksSettings>(&RemoteGameConfig::resourcePacks);
    ResourcesPacksSettings cpBoosterPacks =
        PlexoraConfig::Parse<ResourcesPacksSettings>(&RemoteGameConfig::cpBoosterPacks);
    // This has a type of its own, unlike the two pack lists above, so it can't be mistaken for one
    // of them.
    ResourcePacksByUpgradableObject packsByUpgradableObject =
        PlexoraConfig::Parse<ResourcePacksByUpgradableObject>(&RemoteGameConfig::resourcePacksByUpgradableObject);
    BoostersRemoteSettings boosters;
    ScavengeRemoteSettings scavenge;
    CoefficientRemoteSettings coefficient;
    DropModifiersSettings dropModifiers = PlexoraConfig::Parse<DropModifiersSettings>(&RemoteGameConfig::dropModifiers);
    GameAdsRemoteSettings gameAds;
    MailmanRemoteSettings mailman;
    AnalyticsRemoteSettings analytics;
    GraphicsQualityRemoteSettings graphicsQuality;
    PerksSettingsRemote perks = PlexoraConfig::Parse<PerksSettingsRemote>(&RemoteGameConfig::perks);
    AlienMinesRemoteSettings alienMines;
    BattlePass::BattlePassRemoteSettings battlePass;
    DailyMissions::DailyMissionsRemoteSettings dailyMissions;
};

// Creating the struct runs the initializers of its members from top to bottom. If one of them
// throws, the views built before it are destroyed and no provider comes into being.
RemoteSettingsProvider::RemoteSettingsProvider()
    : _views(std::make_unique<Views>())
{
}

// Defaulted here and not in the class, because deleting the struct needs its full definition,
// which only this file has.
RemoteSettingsProvider::~RemoteSettingsProvider() = default;

// clang-format off
using Provider = RemoteSettingsProvider;
// These accessors return references into the struct and copy nothing. A new group of settings
// needs a member above and an accessor here. The order of the accessors is free, while that of the
// members is not.
const GatheringToolsRemoteSettings& Provider::Gathering() const { return _views->gathering; }
const GeneralRemoteSettings& Provider::General() const { return _views->general; }
const EquipmentRemoteSettings& Provider::Equipment() const { return _views->equipment; }
const BoostersRemoteSettings& Provider::GetBoostersRemoteSettings() const { return _views->boosters; }
const CoefficientRemoteSettings& Provider::CoefficientRemote() const { return _views->coefficient; }
const GraphicsQualityRemoteSettings& Provider::GraphicsQualitySettings() const { return _views->graphicsQuality; }
const AdSettings& Provider::GetAdSettings() const { return _views->ads; }
const GameAdsRemoteSettings& Provider::GetGameAdsRemoteSettings() const { return _views->gameAds; }
const CombatRemoteSettings& Provider::Combat() const { return _views->combat; }
const EconomyRemoteSettings& Provider::Economy() const { return _views->economy; }
const ShopRemoteSettings& Provider::Shop() const { return _views->shop; }
const DailyDealsRemoteSettings& Provider::DailyDeals() const { return _views->dailyDeals; }
const CraftingLimitsSettings& Provider::CraftingLimits() const { return _views->craftingLimits; }
const DropModifiersSettings& Provider::DropModifiers() const { return _views->dropModifiers; }
const PerksSettingsRemote& Provider::Perks() const { return _views->perks; }
const ResourcesPacksSettings& Provider::ResourcesPacks() const { return _views->resourcesPacks; }
// Has the same return type as ResourcesPacks, so a caller that picks the wrong one of the two
// still compiles.
const ResourcesPacksSettings& Provider::CPBoosterPacks() const { return _views->cpBoosterPacks; }
const ResourcePacksByUpgradableObject& Provider::PacksByUpgradableObject() const { return _views->packsByUpgradableObject; }
const AnalyticsRemoteSettings& Provider::AnalyticsSettings() const { return _views->analytics; }
const ExpeditionsRemoteSettings& Provider::Expeditions() const { return _views->expeditions; }
const ScavengeRemoteSettings& Provider::Scavenge() const { return _views->scavenge; }
const AlienMinesRemoteSettings& Provider::AlienMines() const { return _views->alienMines; }
const MailmanRemoteSettings& Provider::Mailman() const { return _views->mailman; }
// The first BattlePass in this line is a namespace and the one after Provider is the method. The
// line below repeats the pattern.
const BattlePass::BattlePassRemoteSettings& Provider::BattlePass() const { return _views->battlePass; }
const DailyMissions::DailyMissionsRemoteSettings& Provider::DailyMissions() const { return _views->dailyMissions; }
// clang-format on

}
