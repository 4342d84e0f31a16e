#include "engine/physics/Collider.h"
#include "engine/render/ModelAsset.h"
#include "game/boot/GameTypes.h"
#include "game/bridges/GameAdsRemoteSettings.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/expeditions/mines/AlienMinesConfig.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/flow/Scene.h"
#include "game/flow/scenes/IInteractable.h"
#include "game/gameplay/character/SpawnPointsSettings.h"
#include "game/items/EconomyRemoteSettings.h"
#include "game/items/crafting/CraftingLimitsSettings.h"
#include "game/items/perks/PerksSettingsRemote.h"
#include "game/items/rewards/LocationResourcesPool.h"
#include "game/meta/missions/DailyMissionsSettings.h"
#include "game/meta/pass/BattlePassSettings.h"
#include "game/models/RemoteGameConfig.h"
#include "game/models/settings/CoefficientRemoteSettings.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/models/settings/GatheringToolsRemoteSettings.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/deals/DailyDealsRemoteSettings.h"
#include "game/shop/packs/ResourcesPacksSettings.h"
#include "game/world/GuidOwner.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/drops/DropModifiersSettings.h"
#include "support/EngineTest.h"

namespace Dustreach {
namespace {

/// Reading is strict, so loading a file is what finds its unknown fields, dangling references and missing assets.
class ContentTest : public EngineTest {
protected:
    ContentTest()
    {
        // The game's own files, without those that only tests use.
        _options.contentFolders.clear();
        RestartEngine();
        RegisterGameTypes();
    }

    template <class T>
    static void LoadAll(std::string_view folder, std::string_view extension)
    {
        const std::vector<std::string> files = Content::List(folder, extension);
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            if (file != "ui/theme.json") {
                EXPECT_NO_THROW((void)Asset<T>::Load(file.substr(0, file.size() - extension.size())));
            }
        }
    }
};

/// A drop is handed out as the object leaves a state, so each needs a share of health to leave it at, and a look.
void ExpectAStateForEachDrop(const Gameplay::DestructibleObject& object, std::string_view where)
{
    const auto* drops = object.Host().Find<Gameplay::DestructibleDrop>();
    const std::ptrdiff_t count = drops ? std::ssize(drops->dropConfig) : 0;
    EXPECT_EQ(std::ssize(object.StatesHealth()), count) << where << ": a state without a share of health drops nothing";
    if (const auto* states = object.Host().Find<Gameplay::StatesMechanism>()) {
        EXPECT_EQ(states->StatesCount(), count) << where;
    }
}

TEST_F(ContentTest, EveryModelTemplateAndSettingLoads)
{
    LoadAll<ModelAsset>("models", ".glb");
    LoadAll<Template>("templates", ".json");
    // What a run places as it goes, a chest or a crystal of the mines, is in no scene.
    for (const std::string& file : Content::List("templates", ".json")) {
        const Asset<Template> asset =
            Asset<Template>::Load(file.substr(0, file.size() - std::string_view(".json").size()));
        if (const auto* object = asset->Prototype().Find<Gameplay::DestructibleObject>()) {
            ExpectAStateForEachDrop(*object, file);
        }
    }
    LoadAll<Template>("ui", ".json");
    EXPECT_NO_THROW(ScriptableSettingsCollection());
}

TEST_F(ContentTest, EveryLocationLoadsAndGivesEachSavedObjectAnIdOfItsOwn)
{
    for (const Scene scene : EnumValues<Scene>()) {
        if (scene == Scene::PersistentScene || !Scenes::Exists(EnumName(scene))) {
            continue;
        }
        LoadedScene& loaded = Scenes::LoadNow(EnumName(scene));
        std::set<std::string> keys;
        for (const GuidOwner* owner : loaded.Root().FindAllInChildren<GuidOwner>(Inactive::Include)) {
            EXPECT_FALSE(owner->Guid().empty()) << owner->Host().Path();
            EXPECT_TRUE(keys.insert(owner->SaveKey(TypeName(typeid(*owner)), scene)).second) << owner->Host().Path();
        }
        for (const auto* object : loaded.Root().FindAllInChildren<Gameplay::DestructibleObject>(Inactive::Include)) {
            ExpectAStateForEachDrop(*object, object->Host().Path());
        }
        loaded.Destroy();
    }
    // Scenes that are no part of the story, such as the one that sets the look and is copied from, load as cleanly.
    for (const std::string& file : Content::List("scenes", "/scene.json")) {
        const std::string folder = file.substr(0, file.rfind('/'));
        const auto inStory = [&](Scene scene) { return Scenes::FolderOf(EnumName(scene)) == folder; };
        if (std::ranges::none_of(EnumValues<Scene>(), inStory)) {
            EXPECT_NO_THROW(Scenes::LoadNow(folder.substr(folder.find('/') + 1)).Destroy()) << folder;
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// Reads a packaged remote text as strictly as content, and fails with the file and the field of each mistake.
template <class T>
void ReadStrictly(std::string_view name)
{
    const std::string file = fmt::format("{}.json", name);
    Json json = Content::ReadJson(file);
    if (name.ends_with("/alienMinesConfig")) {
        // Its text has carried these two since the mines began, and no field takes them.
        Json taken = Json::MakeObject();
        for (const auto& [key, value] : json.Members()) {
            if (key != "startingAlienCrystals" && key != "alienCrystalsIncrease") {
                taken.Set(key, value);
            }
        }
        json = std::move(taken);
    }
    T record{};
    try {
        Reader reader(file);
        Codec<T>::Read(record, json, reader);
    } catch (const std::exception& mistake) {
        ADD_FAILURE() << mistake.what();
    }
}

// In play the remote configuration's texts are read leniently, so a misspelt key or a bad value in one that we ship
// would pass unnoticed: here each is read strictly, into what the game reads it into.
TEST_F(ContentTest, EveryPackagedRemoteSettingReadsStrictly)
{
    using Read = void (*)(std::string_view);
    const std::map<std::string, Read, std::less<>> readers = {{"alienMinesConfig", ReadStrictly<AlienMinesConfig>},
        {"DailyDeals", ReadStrictly<DailyDealsInfo>}, {"battlePasses", ReadStrictly<BattlePass::BattlePassSettings>},
        {"dailyMissions", ReadStrictly<DailyMissions::DailyMissionsSettings>},
        {"battlePassResourcesPool", ReadStrictly<LocationResourcesPool>}, {"coefficients", ReadStrictly<Coefficients>},
        {"cpBoosterPacks", ReadStrictly<ResourcesPacksSettings>},
        {"craftingLimits", ReadStrictly<CraftingLimitsSettings>},
        {"dropModifiers", ReadStrictly<DropModifiersSettings>},
        {"gameAdsConfig", ReadStrictly<GameAdsConfigCollection>},
        {"gatheringToolUpgradeTimes", ReadStrictly<GatheringToolUpgradeTimes>},
        {"initialResources", ReadStrictly<InitialResourcesConfig>},
        {"itemsForGems", ReadStrictly<ItemsForGemsSettings>}, {"perks", ReadStrictly<PerksSettingsRemote>},
        {"resourcePacks", ReadStrictly<ResourcesPacksSettings>},
        {"resourcePacksByUpgradableObject", ReadStrictly<ResourcePacksByUpgradableObject>},
        {"resourcesPerLocation", ReadStrictly<LocationResourcesWrapper>},
        {"scavengeLootConversionStats", ReadStrictly<ScavengeLootConversionStats>},
        {"shopChestTierRewards", ReadStrictly<ChestRarityConfig>},
        {"shopCoinConversionStats", ReadStrictly<CoinsConfig>}, {"shopGemRewards", ReadStrictly<GemsConfig>},
        {"shopTicketRewards", ReadStrictly<TicketsConfig>},
        {"tasksToUnlockExpeditions", ReadStrictly<ExpeditionsUnlockSettings>},
        {"tasksToUnlockShopCategories", ReadStrictly<ShopCategoriesUnlockSettings>}};
    constexpr std::string_view extension = ".json";
    const std::vector<std::string> files = Content::List("settings/remote", extension);
    EXPECT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string name = file.substr(0, file.size() - extension.size());
        const std::string key = name.substr(name.rfind('/') + 1);
        if (const auto reader = readers.find(key); reader != readers.end()) {
            reader->second(name);
        } else {
            ADD_FAILURE() << file << ": what does the game read it into?";
        }
    }
}

/// Whether a hero standing on `feet` touches the trigger: the hero is taken as a column of spheres.
bool Touches(const Collider& trigger, Vec3 feet)
{
    constexpr float heroRadius = 0.35f;
    const Vec3 scale = trigger.Host().WorldScale();
    for (const float height : {0.35f, 0.9f, 1.45f}) {
        const Vec3 point = feet + Vec3(0.0f, height, 0.0f);
        if (const auto* sphere = dynamic_cast<const SphereCollider*>(&trigger)) {
            const float radius = sphere->Radius() * std::max({scale.x, scale.y, scale.z});
            if (glm::distance(point, sphere->WorldCenter()) < radius + heroRadius) {
                return true;
            }
        } else if (const auto* box = dynamic_cast<const BoxCollider*>(&trigger)) {
            const Vec3 local = (box->Host().InverseTransformPoint(point) - box->Center()) * scale;
            const Vec3 half = box->Size() * scale * 0.5f + heroRadius;
            if (glm::all(glm::lessThan(glm::abs(local), half))) {
                return true;
            }
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&trigger)) {
            const float radius = capsule->Radius() * std::max(scale.x, scale.z);
            const float reach = std::max(0.0f, capsule->Height() * scale.y * 0.5f - radius);
            const Vec3 up = glm::normalize(capsule->Host().TransformPoint(Vec3(0, 1, 0)) - capsule->Host().Position());
            const Vec3 center = capsule->WorldCenter();
            const Vec3 nearest = center + up * glm::clamp(glm::dot(point - center, up), -reach, reach);
            if (glm::distance(point, nearest) < radius + heroRadius) {
                return true;
            }
        }
    }
    return false;
}

// A hero who appears inside a trigger has its window open before the player has done anything.
TEST_F(ContentTest, EveryLocationPutsTheHeroDownOutsideEveryTrigger)
{
    for (const Scene scene : EnumValues<Scene>()) {
        if (scene == Scene::PersistentScene || !Scenes::Exists(EnumName(scene))) {
            continue;
        }
        LoadedScene& loaded = Scenes::LoadNow(EnumName(scene));
        const auto points = loaded.Root().FindAllInChildren<Gameplay::CharacterSpawnPoint>(Inactive::Include);
        for (const auto* interactable : loaded.Root().FindAllInChildren<Gameplay::IInteractable>(Inactive::Include)) {
            const SceneObject& host = dynamic_cast<const Component&>(*interactable).Host();
            for (const Ref<Component>& component : host.Components()) {
                const auto* trigger = dynamic_cast<const Collider*>(component.Get());
                if (!trigger || !trigger->IsTrigger()) {
                    continue;
                }
                for (const auto* point : points) {
                    EXPECT_FALSE(Touches(*trigger, point->Host().Position()))
                        << point->Host().Path() << " lies in the trigger of " << host.Path();
                }
            }
        }
        loaded.Destroy();
    }
}

// A day's ladder of broken objects is met by replaying the location's runs on a day's energy: what a full bar holds at
// the reset and what it refills until the next, less what the day's hunts take where there are hunts to do. The story's
// own breakables stay broken, and the mines open late in the native camp, so neither is counted.
TEST_F(ContentTest, EveryLocationWithMissionsHasADaysBreaksInItsRuns)
{
    const RemoteGameConfig energy;
    const int dayOfEnergy = energy.energyMax + static_cast<int>(24 * 3600 / energy.energyRegenDuration);
    DailyMissions::DailyMissionsSettings missions;
    Reader reader("settings/remote/dailyMissions.json");
    Codec<DailyMissions::DailyMissionsSettings>::Read(
        missions, Content::ReadJson("settings/remote/dailyMissions.json"), reader);
    ScavengeLootConversionStats scavenging;
    Reader scavengingReader("settings/remote/scavengeLootConversionStats.json");
    Codec<ScavengeLootConversionStats>::Read(
        scavenging, Content::ReadJson("settings/remote/scavengeLootConversionStats.json"), scavengingReader);
    const ScriptableSettingsCollection settings;
    for (const Scene scene : EnumValues<Scene>()) {
        const DailyMissions::MissionsSettings* stage = missions.GetMissions(scene);
        if (!stage || stage->Ladder(DailyMissions::MissionType::BreakObjects).empty()) {
            continue;
        }
        const int wanted = stage->Ladder(DailyMissions::MissionType::BreakObjects).back()->requirement;
        const auto& hunts = stage->Ladder(DailyMissions::MissionType::CollectExpeditionLoot);
        const int forRuns =
            dayOfEnergy - (hunts.empty() ? 0 : hunts.back()->requirement * scavenging.huntRequiredEnergyToStart);
        const ExpeditionsSettings::List* runs = settings.Expeditions().Get(scene);
        if (!runs) {
            // A later location whose runs are still to come.
            continue;
        }
        int supplied = 0;
        for (const Ref<ExpeditionSettings>& run : *runs) {
            LoadedScene& loaded = Scenes::LoadNow(EnumName(run->scene));
            const auto breakables =
                std::ssize(loaded.Root().FindAllInChildren<Gameplay::DestructibleObject>(Inactive::Include));
            loaded.Destroy();
            supplied = std::max(supplied, forRuns / std::max(run->requiredEnergy, 1) * static_cast<int>(breakables));
        }
        EXPECT_GE(supplied, wanted) << EnumName(scene) << ": a day's runs break " << supplied;
    }
}

}
}
