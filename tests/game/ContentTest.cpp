#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/render/ModelAsset.h"
#include "game/boot/GameTypes.h"
#include "game/bridges/GameAdsRemoteSettings.h"
#include "game/expeditions/ExpeditionsSettings.h"
#include "game/expeditions/mines/AlienMinesConfig.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/flow/Scene.h"
#include "game/flow/scenes/GameplaySceneContext.h"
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
#include "game/world/enemies/EnemySpawnPoint.h"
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

/// The fewest enemies that one run of the settings can bring out: it draws its points at random from the scene's.
int FewestEnemiesOfARun(const GameplaySceneContext& context, int pointsDrawn)
{
    std::vector<int> counts;
    for (const Handle<Gameplay::EnemySpawnPoint>& point : context.EnemiesSpawnPoints()) {
        counts.push_back(point->SpawnsCount());
    }
    std::ranges::sort(counts);
    counts.resize(std::min<std::size_t>(counts.size(), static_cast<std::size_t>(std::max(pointsDrawn, 0))));
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A day's ladders of broken objects and of kills are met by replaying the location's runs on a day's energy: what a
// full bar holds at the reset and what it refills until the next, less what the day's hunts take where there are hunts
// to do. The story's own breakables and enemies stay down, and the mines open late in the native camp, so neither is
// counted.
TEST_F(ContentTest, EveryLocationWithMissionsHasADaysBreaksAndKillsInItsRuns)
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
    const auto lastStep = [](const DailyMissions::MissionsSettings& stage, DailyMissions::MissionType type) {
        const auto& ladder = stage.Ladder(type);
        return ladder.empty() ? 0 : ladder.back()->requirement;
    };
    for (const Scene scene : EnumValues<Scene>()) {
        const DailyMissions::MissionsSettings* stage = missions.GetMissions(scene);
        const ExpeditionsSettings::List* runs = settings.Expeditions().Get(scene);
        if (!stage || !runs) {
            // No missions, or a later location whose runs are still to come.
            continue;
        }
        const int forRuns = dayOfEnergy
            - lastStep(*stage, DailyMissions::MissionType::CollectExpeditionLoot)
                * scavenging.huntRequiredEnergyToStart;
        int breaks = 0;
        int kills = 0;
        for (const Ref<ExpeditionSettings>& run : *runs) {
            LoadedScene& loaded = Scenes::LoadNow(EnumName(run->scene));
            const int runsADay = forRuns / std::max(run->requiredEnergy, 1);
            const auto breakables =
                std::ssize(loaded.Root().FindAllInChildren<Gameplay::DestructibleObject>(Inactive::Include));
            const auto* context = loaded.Root().FindInChildren<GameplaySceneContext>(Inactive::Include);
            breaks = std::max(breaks, runsADay * static_cast<int>(breakables));
            kills = std::max(kills, runsADay * (context ? FewestEnemiesOfARun(*context, run->enemiesCount) : 0));
            loaded.Destroy();
        }
        EXPECT_GE(breaks, lastStep(*stage, DailyMissions::MissionType::BreakObjects))
            << EnumName(scene) << ": a day's runs break " << breaks;
        EXPECT_GE(kills, lastStep(*stage, DailyMissions::MissionType::KillEnemies))
            << EnumName(scene) << ": a day's runs bring out " << kills;
    }
}

// What a run's breakables pay in all, which its chests, its goals and the story's need of repeatable runs are balanced
// around. Whatever is placed to be broken for the day's count pays nothing, so the run's loot stays near these.
TEST_F(ContentTest, ARunsBreakablesPayWhatItsLootIsBalancedOn)
{
    const struct {
        Scene run;
        int pays;
    } cases[] = {{Scene::FarmExpedition1, 49}, {Scene::NativeExpedition1, 42}, {Scene::LumberYardExpedition1, 50},
        {Scene::NearestTownExpedition1, 57}, {Scene::TownCenterExpedition1, 53}};
    for (const auto& [run, pays] : cases) {
        LoadedScene& loaded = Scenes::LoadNow(EnumName(run));
        int paid = 0;
        for (const auto* object : loaded.Root().FindAllInChildren<Gameplay::DestructibleObject>(Inactive::Include)) {
            for (const Gameplay::ItemsDropConfig& state : object->DropConfig()) {
                for (const ItemTypeAmountPair& drop : state) {
                    paid += drop.amount;
                }
            }
        }
        loaded.Destroy();
        EXPECT_LE(paid, pays * 5 / 4) << EnumName(run);
        EXPECT_GE(paid, pays * 3 / 4) << EnumName(run);
    }
}

}
}
