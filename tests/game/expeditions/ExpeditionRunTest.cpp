/*
 * Plays whole expeditions in a started game, from the scene switch through chests, kills and finds
 * to the results or the way back. The fixture prepares a player who can afford a run, starts it
 * through the expeditions model and waits for the switch to finish. Tests then act on the live
 * scene and read the outcome from the inventory, the models, the events of the facade and the
 * analytics log. The order is fixed: prepare, start, act, and only then leave, because the active
 * run is gone afterwards. The mines level at the end takes the same path through its own model,
 * and the last test needs no game.
 */
#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/Chest.h"
#include "game/expeditions/ExpeditionChestsModel.h"
#include "game/expeditions/ExpeditionInventory.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/expeditions/ExpeditionResultsWindow.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "sdk/PlexoraSetup.h"
#include "support/AnalyticsLog.h"
#include "support/ItemsTest.h"
#include "support/ScriptedAdMediation.h"

using namespace Dustreach;
using namespace Dustreach::Gameplay;
using testing::Contains;
using testing::Not;

namespace {

/// A run of the farm's own expeditions, started as the expeditions window starts it.
class ExpeditionRunTest : public ItemsTest {
protected:
    void SetUp() override
    {
        // The base is set up first, then the scripted ads replace the mediation before a test
        // starts the game, so videos end when the test says so.
        ItemsTest::SetUp();
        _ads = Make<ScriptedAdMediation>();
        Plexora::PlexoraSetup::Current().mediation = _ads;
    }

    void StartInTheFarm()
    {
        StartGame();
        SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm);
        RunSeconds(2.0f);
        // The piece gives the combat power that the first scenario asks for, and the energy below
        // pays for entering.
        GivePiece(ItemId::AdventureTop);
        Give(ItemId::Energy, 20);
    }

    // Returns once the run can be played. StartExpedition only begins the scene switch, so the
    // helper waits for its end, skips the intro and lets a second pass. A failed ASSERT leaves
    // this helper alone and not the test, which is also why it returns void.
    void StartRun(int index)
    {
        const ExpeditionSettings& settings = *Settings().Local().Expeditions().Get(Scene::FarmScene)->at(index);
        Expeditions().StartExpedition(settings);
        ASSERT_TRUE(RunUntil([this] { return !Get<SceneSwitchingModel>().IsSwitchingInProgress(); }));
        SkipIntro();
        RunSeconds(1.0f);
    }

    /// Back to the story's location, wherever the saved progress is.
    void Leave()
    {
        Expeditions().ExitExpedition();
        // Both conditions are needed: the end of a switch does not tell where it led, and the
        // scene alone does not tell that the switch is over.
        ASSERT_TRUE(RunUntil([this] {
            return !Get<SceneSwitchingModel>().IsSwitchingInProgress()
                && Get<ScenesModel>().CurrentScene() == Get<GlobalProgressModel>().CurrentScene();
        }));
    }

    [[nodiscard]] ExpeditionsModel& Expeditions() const { return Get<ExpeditionsModel>(); }
    // Needs an active run, because the result is dereferenced; after Leave there is none.
    [[nodiscard]] Expedition& Run() const { return *Expeditions().ActiveExpedition(); }
    // Null while the window is not open, which is how the tests check that it has not appeared
    // yet.
    [[nodiscard]] Dustreach::UI::ExpeditionResultsWindow* Results() const
    {
        return Get<UIModel>().GetWindow<Dustreach::UI::ExpeditionResultsWindow>();
    }

    [[nodiscard]] static std::vector<CollectableObject*> PlacedFinds()
    {
        std::vector<CollectableObject*> finds;
        for (CollectableObject* lying : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
            // Being listed in the registry is not enough: a find counts as placed only when its
            // object is active in the scene.
            if (lying->Host().IsActiveInHierarchy()) {
                finds.push_back(lying);
            }
        }
        return finds;
    }

    void OpenEveryChest()
    {
        // The list is copied, so the loop is not disturbed if the model changes its own list while
        // chests open.
        const std::vector<Handle<Chest>> chests = Get<ExpeditionChestsModel>().NotOpenedChests();
        for (const Handle<Chest>& chest : chests) {
            // A chest opens by being destroyed, and the damage is set far above what one could
            // need, so a single hit does it.
            chest->Host().Get<DestructibleObject>().ApplyDamage(1e6f, false, false);
        }
    }

    /// As the enemy's tree reports its death.
    void Kill(EnemyType type, int count)
    {
        // Walks the spawned enemies and reports up to count deaths of the given type. It kills
        // fewer, without failing, when not enough are living, so callers check the outcome
        // themselves. The handle is tested before it is used, as its enemy may be gone.
        for (const Handle<Enemy>& enemy : Get<EnemiesSpawnModel>().SpawnedEnemies()) {
            if (count > 0 && enemy && enemy->Type() == type && enemy->IsLiving()) {
                enemy->Events().Died.Raise(*enemy);
                --count;
            }
        }
        // Gives the effects of the deaths two frames to settle before the caller looks at them.
        RunFrames(2);
    }

    Ref<ScriptedAdMediation> _ads;

    [[nodiscard]] std::vector<EnemyType> SpawnedTypes() const
    {
        std::vector<EnemyType> types;
        for (const Handle<Enemy>& enemy : Get<EnemiesSpawnModel>().SpawnedEnemies()) {
            types.push_back(enemy->Type());
        }
        return types;
    }
};

TEST_F(ExpeditionRunTest, ARunPlacesItsDrawAndCompletesOnceItsGoalsAreMet)
{
    StartInTheFarm();
    // Read before the run starts, since entering takes the energy at once.
    const int energy = Held(ItemId::Energy);
    StartRun(0);
    ASSERT_EQ(Get<ScenesModel>().CurrentScene(), Scene::FarmExpedition1);
    EXPECT_EQ(Held(ItemId::Energy), energy - Run().Settings().requiredEnergy);
    EXPECT_EQ(Get<ExpeditionChestsModel>().NotOpenedChests().size(), 3U);
    // The enemies are counted only after another second of play, which leaves time for them to
    // spawn.
    RunSeconds(1.0f);
    const std::vector<EnemyType> types = SpawnedTypes();
    EXPECT_EQ(types.size(), 4U);
    EXPECT_GE(std::ranges::count(types, EnemyType::Scout), 3);

    std::vector<std::string> events;
    auto& facade = Get<ExpeditionsFacadeModel>();
    facade.ExpeditionsCompleted.Subscribe(&_owner, [&] { events.emplace_back("completed"); });
    facade.ExpeditionsFailed.Subscribe(&_owner, [&] { events.emplace_back("failed"); });
    // Drafts come in five kinds, so the sum is compared and not one kind. It is read before the
    // chests open.
    const int drafts = Held(ItemId::DraftHat) + Held(ItemId::DraftTop) + Held(ItemId::DraftBottom)
        + Held(ItemId::DraftBoots) + Held(ItemId::DraftWeapon);
    OpenEveryChest();
    // With the chests open, the run waits for its third Scout: two kills leave it unfinished and
    // one more completes it.
    Kill(EnemyType::Scout, 2);
    EXPECT_FALSE(Run().IsCompleted());
    Kill(EnemyType::Scout, 1);
    EXPECT_TRUE(Run().IsCompleted());
    EXPECT_THAT(events, testing::ElementsAre("completed"));

    // Three chests give three to six drafts and at least one piece, and the kills their coins, all in the tally.
    const int draftsNow = Held(ItemId::DraftHat) + Held(ItemId::DraftTop) + Held(ItemId::DraftBottom)
        + Held(ItemId::DraftBoots) + Held(ItemId::DraftWeapon);
    EXPECT_GE(draftsNow - drafts, 3);
    EXPECT_LE(draftsNow - drafts, 6);
    EXPECT_FALSE(Expeditions().GetCollectedEquipments().empty());
    EXPECT_GT(Expeditions().Inventory()->CollectedAmount(ItemId::Coins), 0);
    EXPECT_EQ(Expeditions().GetLastCompletedExpeditionIndex(Scene::FarmScene), 0);
    EXPECT_EQ(Get<StatisticsModel>().CompletedExpeditionsTotalCount(), 1);
    EXPECT_EQ(Get<StatisticsModel>().GetDailyStatistics().CompletedExpeditionsCount(), 1);

    // Nothing of the run's scene is kept.
    EXPECT_EQ(Get<EnemiesSpawnModel>().SaveableData().SaveFieldsKeys().size(), 0U);

    // The results wait three seconds of play, and open once.
    RunSeconds(2.5f);
    EXPECT_EQ(Results(), nullptr);
    // Together 3.5 seconds have passed, which is beyond the wait of three.
    RunSeconds(1.0f);
    ASSERT_NE(Results(), nullptr);
    Get<UIModel>().HideWindow(*Results());
    // Four seconds is longer than a whole wait, so a second opening would show here.
    RunSeconds(4.0f);
    EXPECT_EQ(Results(), nullptr);

    Leave();
    EXPECT_FALSE(facade.IsExpeditionActive());
    // Leaving a completed run must not report it as failed as well, so the list still has its one
    // entry.
    EXPECT_THAT(events, testing::ElementsAre("completed"));
    ExpeditionLockReason reason{};
    EXPECT_TRUE(Expeditions().IsExpeditionUnlocked(
        *Settings().Local().Expeditions().Get(Scene::FarmScene)->at(1), Scene::FarmScene, reason));
}

TEST_F(ExpeditionRunTest, TheMoreCoinsVideoPaysOnceAlsoWhenTheWindowThatAskedIsGone)
{
    StartInTheFarm();
    StartRun(0);
    OpenEveryChest();
    Kill(EnemyType::Scout, 3);
    const int reward = Expeditions().GetResourceAdRewardAmount(0);
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(RunUntil(
        [this] { return Get<PlexoraModel>().IsRewardedVideoAvailable(AdPlacement::rew_GetMoreCoinsForExpedition); }));

    const int coins = Held(ItemId::Coins);
    int answers = 0;
    // A bare object stands for the window that asks. It is dropped while the video is still
    // running, so its callback is never called, but the coins have to arrive all the same.
    auto window = Make<Object>();
    Expeditions().WatchRewardedVideoToGetMoreResources(window.Get(), [&](bool) { ++answers; });
    window = nullptr;
    RunFrames(2);
    _ads->WatchToTheEnd();
    RunFrames(2);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Held(ItemId::Coins) - coins, reward);
    EXPECT_TRUE(Expeditions().WasAdditionalResourcesAdWatched());

    // One video has just been used, so the test waits until another is available.
    ASSERT_TRUE(RunUntil(
        [this] { return Get<PlexoraModel>().IsRewardedVideoAvailable(AdPlacement::rew_GetMoreCoinsForExpedition); }));
    // This time the owner is alive and gets its answer, but the reward of this run is already paid
    // and the coins do not change.
    Expeditions().WatchRewardedVideoToGetMoreResources(&_owner, [&](bool) { ++answers; });
    _ads->WatchToTheEnd();
    RunFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Held(ItemId::Coins) - coins, reward);
}

TEST_F(ExpeditionRunTest, LeavingARunUnfinishedFailsItAndKeepsTheEnergySpent)
{
    StartInTheFarm();
    const int energy = Held(ItemId::Energy);
    // Cleared before the run starts, so that entry 0 of each event read below belongs to this run.
    AnalyticsLog::Clear();
    StartRun(0);
    int failures = 0;
    Get<ExpeditionsFacadeModel>().ExpeditionsFailed.Subscribe(&_owner, [&] { ++failures; });
    // The chests give the run something to report as collected, while the Scouts left alive keep
    // it unfinished.
    OpenEveryChest();
    Leave();
    EXPECT_EQ(failures, 1);

    // The run's start and end are reported at once, with where it went and what it brought.
    const Json started = Json::Parse(AnalyticsLog::Contexts("match_start").at(0)).value();
    EXPECT_EQ(started["ZoneName"].AsString(), "FarmExpedition1");
    EXPECT_EQ(started["Level"].AsInteger(), 0);
    EXPECT_GE(started["CombatPower"].AsInteger(), 240);
    const Json failed = Json::Parse(AnalyticsLog::Contexts("match_fail").at(0)).value();
    EXPECT_EQ(failed["ZoneName"].AsString(), "FarmExpedition1");
    EXPECT_FALSE(failed["CollectedResources"].Items().empty());
    EXPECT_THAT(AnalyticsLog::Names(), Not(Contains("match_complete")));
    // The energy is not handed back on failure, so less is held than before the run.
    EXPECT_LT(Held(ItemId::Energy), energy);
    EXPECT_EQ(Expeditions().GetLastCompletedExpeditionIndex(Scene::FarmScene), -1);
}

TEST_F(ExpeditionRunTest, ASecondStartWhileTheScreenIsCoveredForTheFirstChargesNothing)
{
    StartInTheFarm();
    const ExpeditionSettings& settings = *Settings().Local().Expeditions().Get(Scene::FarmScene)->at(0);
    const int energy = Held(ItemId::Energy);
    Expeditions().StartExpedition(settings);
    // Comes with no frame in between, while the first start is still switching scenes. It must
    // neither charge again nor lead elsewhere: the cost is taken once and the scene is the one in
    // the settings.
    Expeditions().StartExpedition(settings);
    ASSERT_TRUE(RunUntil([this] { return !Get<SceneSwitchingModel>().IsSwitchingInProgress(); }));
    EXPECT_EQ(Held(ItemId::Energy), energy - settings.requiredEnergy);
    EXPECT_EQ(Get<ScenesModel>().CurrentScene(), settings.scene);
}

TEST_F(ExpeditionRunTest, TheSecondScenarioPlacesItsFindAndTheSeedBreaksItsDestroyGoal)
{
    StartInTheFarm();
    // No scenario asks for wood, and completing by it marks the first one as done, which opens the
    // second.
    Expeditions().CompleteAllExpeditionsWithRequirement(ItemId::Wood);
    StartRun(1);
    const std::vector<CollectableObject*> finds = PlacedFinds();
    ASSERT_EQ(finds.size(), 1U);
    EXPECT_EQ(finds.front()->Drop().front().id, ItemId::SkyShard);

    auto* seed = SceneObjectsRegistry::GetTaskObject<DestructibleObject>(TaskObjectId::AlienMinesCoreCrystal);
    ASSERT_NE(seed, nullptr);
    seed->ApplyDamage(1e6f, false, false);
    // The gathering model tells the run; here the test does.
    Get<ExpeditionsFacadeModel>().NotifyAboutObjectDestroyed(*seed);
    OpenEveryChest();
    // The seed is broken and the chests are open, so only the sky shard is still to be found.
    EXPECT_FALSE(Run().IsCompleted());
    // The shard is given instead of picked up, which is enough because the goal follows what the
    // inventory gains.
    Give(ItemId::SkyShard, 1);
    EXPECT_TRUE(Run().IsCompleted());

    // The shard goes with the run, so a replay looks for it again.
    Leave();
    EXPECT_EQ(Held(ItemId::SkyShard), 0);
    // Leave goes to the story's location, which need not be the farm, so the test returns there
    // before the replay.
    SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm);
    StartRun(1);
    EXPECT_EQ(PlacedFinds().size(), 1U);
    // A collect goal reads the all-time total and not the stock, so the shard must have left that
    // total too, or the replay would begin with its goal met.
    EXPECT_FALSE(Run().GoalsOf(ExpeditionGoalType::CollectItem).front()->CheckCompletion());
}

}

TEST_F(ExpeditionRunTest, AFindThatOnlyServesAGoalAlreadyMetIsLeftOut)
{
    StartInTheFarm();
    Expeditions().CompleteAllExpeditionsWithRequirement(ItemId::Wood);
    // Given before the run, so the goal is met from the first moment and the find has nothing left
    // to serve.
    Give(ItemId::SkyShard, 1);
    StartRun(1);
    for (const CollectableObject* lying : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        // Other finds may lie in the scene; what is ruled out is one that is both active and drops
        // a sky shard.
        EXPECT_FALSE(lying->Host().IsActiveInHierarchy() && AmountOf(lying->Drop(), ItemId::SkyShard) > 0);
    }
    EXPECT_TRUE(Run().GoalsOf(ExpeditionGoalType::CollectItem).front()->CheckCompletion());
}

TEST_F(ExpeditionRunTest, AMinesLevelFillsOnlyThePointsOfTheTypesThatItsKillGoalsName)
{
    StartGame();
    auto& mines = Get<AlienMinesModel>();
    mines.StartAlienMinesExpedition(0);
    ASSERT_TRUE(RunUntil([this] {
        return Get<ScenesModel>().CurrentScene() == Scene::AlienMinesScene
            && !Get<SceneSwitchingModel>().IsSwitchingInProgress();
    }));
    SkipIntro();
    RunSeconds(1.0f);
    // What the kill goals ask for, by type. It is checked both ways: no spawned enemy is of a type
    // missing here, and each type here has at least as many enemies as asked, so the level can be
    // finished.
    std::map<EnemyType, int> asked;
    for (const Ref<ExpeditionGoal>& goal : mines.ActiveExpedition()->GoalsOf(ExpeditionGoalType::KillEnemies)) {
        for (const auto& [type, count] :
            static_cast<const ExpeditionGoalKillEnemiesSettings&>(goal->Settings()).enemiesToKill) {
            asked[type] = count;
        }
    }
    ASSERT_FALSE(asked.empty());
    const std::vector<EnemyType> spawned = SpawnedTypes();
    for (const EnemyType type : spawned) {
        EXPECT_TRUE(asked.contains(type)) << EnumName(type);
    }
    for (const auto& [type, count] : asked) {
        EXPECT_GE(std::ranges::count(spawned, type), count) << EnumName(type);
    }

    // Its chests give venom, which the run holds until the level is cleared.
    EXPECT_EQ(
        std::ssize(Get<ExpeditionChestsModel>().NotOpenedChests()), mines.ActiveExpedition()->Settings().chestsCount);
    // Read before the chests open, to show that the venom does not reach the inventory yet. It
    // appears in the tally instead, three for each chest, so a level with 2 chests would list 6.
    const int poison = Held(ItemId::Poison);
    OpenEveryChest();
    RunFrames(2);
    EXPECT_EQ(Held(ItemId::Poison), poison);
    const auto tally = mines.GetCollectedItems();
    const auto venom = std::ranges::find(tally, ItemId::Poison, &std::pair<ItemId, int>::first);
    ASSERT_NE(venom, tally.end());
    EXPECT_EQ(venom->second, 3 * mines.ActiveExpedition()->Settings().chestsCount);
}

// No bounds give 0, one bound is the count itself, and with more the first two are the inclusive
// ends of the draw. From {2, 3, 9} only 2 and 3 come out, and the 9 is ignored.
TEST_F(ExpeditionRunTest, AChestsCountIsDrawnFromAsManyBoundsAsThereAre)
{
    EXPECT_EQ(ExpeditionChestsModel::DrawCount({}), 0);
    EXPECT_EQ(ExpeditionChestsModel::DrawCount({3}), 3);
    std::set<int> drawn;
    // If both counts are equally likely, 50 draws miss one of them with a chance of 2 in 2^50, so
    // the test can expect to see both.
    for (int draw = 0; draw < 50; ++draw) {
        drawn.insert(ExpeditionChestsModel::DrawCount({2, 3, 9}));
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));
}
