/*
 * Plays the mines in a running game and checks the ladder's progress, the crystals and poison a
 * run pays out, the level content and the windows around it. The usual path is StartGame,
 * EnterLevel, loot reported through OnItemReceived, then MeetTheGoals or ExitExpedition to end the
 * run. Loot stays in the run's own inventory until the level is cleared, which is why many tests
 * compare Held before and after. Saved progress and remote settings have to be written before
 * StartGame. The later fixtures build on the first one, adding a scripted ad network and a view
 * model of the mines tab.
 */
#include "engine/platform/Input.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/bridges/PlexoraModel.h"
#include "game/cinematics/AlienMinesSceneContext.h"
#include "game/expeditions/Chest.h"
#include "game/expeditions/ExpeditionChestsModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesDropsProvider.h"
#include "game/expeditions/mines/AlienMinesExpeditionModel.h"
#include "game/expeditions/mines/AlienMinesLevel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/mines/AlienMinesSettings.h"
#include "game/flow/Game.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/character/Character.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/ui/expeditions/ExpeditionsWindow.h"
#include "game/ui/expeditions/LowStatWindow.h"
#include "game/ui/expeditions/mines/AlienMinesResultsWindow.h"
#include "game/ui/expeditions/mines/CollectedCrystalsView.h"
#include "game/ui/expeditions/mines/StartAlienMinesView.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/items/perks/NotEnoughCrystalsWindow.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/EnemySpawnPoint.h"
#include "sdk/PlexoraSetup.h"
#include "support/ItemsTest.h"
#include "support/ScriptedAdMediation.h"

using namespace Dustreach;
using Gameplay::DestructibleObject;
using Gameplay::EnemyType;

namespace {

/// The real game, and the mines as content has them.
class AlienMinesTest : public ItemsTest {
protected:
    [[nodiscard]] AlienMinesModel& Mines() const { return Get<AlienMinesModel>(); }
    [[nodiscard]] const AlienMinesSettings& Levels() const { return Settings().Local().AlienMines(); }

    /// Runs until the level has been built and the intro is over.
    void EnterLevel(int level)
    {
        Mines().StartAlienMinesExpedition(level);
        // Both conditions are needed: the scene can already be the current one while the switch is
        // still in progress, and SkipIntro should come after the switch has ended.
        RunUntil([this] {
            return Get<ScenesModel>().CurrentScene() == Scene::AlienMinesScene
                && !Get<SceneSwitchingModel>().IsSwitchingInProgress();
        });
        SkipIntro();
    }

    [[nodiscard]] AlienMinesSceneContext& Context() const
    {
        // The result is dereferenced without a check, so call this only while the mines scene is
        // active, which means after EnterLevel and before the run is left.
        return *Get<ScenesModel>().TryGetActiveSceneContext<AlienMinesSceneContext>();
    }

    /// Meets every goal of the running level, as play would.
    void MeetTheGoals() const
    {
        // Goals are told of events directly, without anything being fought or broken in the scene.
        // Goal kinds other than the three handled here are passed over silently, so a level with
        // another kind would stay uncleared.
        for (const Ref<ExpeditionGoal>& goal : Mines().ActiveExpedition()->Goals()) {
            if (auto* kill = dynamic_cast<KillEnemiesExpeditionGoal*>(goal.Get())) {
                for (const auto& [type, count] :
                    static_cast<const ExpeditionGoalKillEnemiesSettings&>(kill->Settings()).enemiesToKill) {
                    // Kills are reported one at a time, as the goal takes a type and no amount. An
                    // entry of two scouts therefore makes two calls.
                    for (int killed = 0; killed < count; ++killed) {
                        kill->OnEnemyKilled(type);
                    }
                }
            } else if (auto* chests = dynamic_cast<FindChestsExpeditionGoal*>(goal.Get())) {
                // The loop asks the goal itself when to stop, so it needs no count, but it would
                // not end if opened chests ceased to bring the goal closer to completion.
                while (!chests->CheckCompletion()) {
                    chests->OnChestOpened();
                }
            } else if (auto* destroy = dynamic_cast<DestroyObjectExpeditionGoal*>(goal.Get())) {
                destroy->OnObjectDestroyed(Gameplay::TaskObjectId::AlienMinesCoreCrystal);
            }
        }
    }

    /// The crystals that the level's rocks hold, core and small, each rock's drops summed.
    [[nodiscard]] static std::pair<std::vector<int>, std::vector<int>> PlacedCrystals()
    {
        std::pair<std::vector<int>, std::vector<int>> placed;
        // Rocks without mines drops are skipped. A rock has one drop list per breaking state, so
        // the lists are added up to get what the whole rock holds: states of 30, 60 and 90 become
        // a single entry of 180.
        for (const DestructibleObject* rock : Gameplay::SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
            if (const auto* drops = dynamic_cast<const AlienMinesDrops*>(rock->CustomDrops())) {
                int sum = 0;
                for (const auto& state : rock->DropConfig()) {
                    sum += AmountOf(state, ItemId::Crystal);
                }
                (drops->Type() == CrystalType::Core ? placed.first : placed.second).push_back(sum);
            }
        }
        return placed;
    }
};

TEST(AlienMinesConfigTest, ALevelPaysByItsPowerAndTheCoreTakesWhatTheSharesLeave)
{
    using enum AlienMinesCrystalDistributionType;
    // A default config is used, with no game running. The two fixed shares are rounded down, and
    // the core gets the remainder instead of a rounded share of its own: 904 - 180 - 180 = 544.
    // That way the three parts add up to the level's total.
    AlienMinesConfig config;
    EXPECT_EQ(config.GetTotalCrystalsInLevel(1010.0f), 904);
    EXPECT_EQ(config.GetCrystalCountFor(SmallCrystal, 1010.0f), 180);
    EXPECT_EQ(config.GetCrystalCountFor(AlienDrop, 1010.0f), 180);
    EXPECT_EQ(config.GetCrystalCountFor(CoreCrystal, 1010.0f), 544);

    // With two shares given, the alien drop has none and pays 0. The small crystals take 0.3 of
    // 904, rounded down to 271, and the core gets the other 633. Its own 0.6 would have come to
    // just 542, so this case tells the remainder rule from a plain share.
    config.crystalDistribution = {0.6f, 0.3f};
    EXPECT_EQ(config.GetCrystalCountFor(AlienDrop, 1010.0f), 0);
    EXPECT_EQ(config.GetCrystalCountFor(CoreCrystal, 1010.0f), 904 - 271);
    EXPECT_EQ(config.CalculateCrystalGain(1), 50);
    EXPECT_EQ(config.CalculateCrystalGain(3), 100);
}

TEST(AlienMinesConfigTest, ARockGivesUpItsCrystalsAsItBreaks)
{
    // From six crystals up, a sixth rounded down goes to the first state, twice that to the second
    // and the rest to the last: 544 gives 90, 180 and 544 - 270 = 274. Below six, the last state
    // is filled first, up to 3, then the middle one, so 5 becomes 0, 2, 3. The states add up to
    // the amount in each case.
    const struct {
        int amount;
        std::array<int, 3> states;
    } cases[] = {{0, {0, 0, 0}}, {3, {0, 0, 3}}, {4, {0, 1, 3}}, {5, {0, 2, 3}}, {6, {1, 2, 3}}, {180, {30, 60, 90}},
        {544, {90, 180, 274}}};
    for (const auto& [amount, states] : cases) {
        const auto drops = AlienMinesExpeditionModel::CrystalDrops(amount);
        ASSERT_EQ(drops.size(), 3u);
        for (std::size_t state = 0; state < 3; ++state) {
            EXPECT_EQ(AmountOf(drops[state], ItemId::Crystal), states[state]) << amount << " in state " << state;
        }
    }
}

TEST_F(AlienMinesTest, AFreshLadderStandsBeforeItsFirstLevelAt1000Power)
{
    StartGame();
    EXPECT_EQ(Mines().CurrentLevelIndex(), 0);
    // Level indices start at 0, so -1 stands for no level seen or played yet.
    EXPECT_EQ(Mines().LastSeenLevelIndex(), -1);
    EXPECT_EQ(Mines().HighestPlayedLevelIndex(), -1);
    EXPECT_EQ(Mines().GetEnemyDifficultyIncrease(0), 320.0f);
    EXPECT_EQ(Mines().GetEnemyDifficultyIncrease(4), 720.0f);
    EXPECT_EQ(Mines().CalculateRequiredCombatPower(0), 1000.0f);
    EXPECT_EQ(Mines().CalculateRequiredCombatPower(1), 1240.0f);
    EXPECT_FALSE(Mines().IsCurrentExpeditionNewlyUnlocked());
    // Levels past the end wrap round to the start of the cycle. Addresses are compared, so the
    // very same settings object must come back, not an equal copy.
    EXPECT_EQ(&Levels().Get(Levels().Count() + 1), &Levels().Get(1));
}

TEST_F(AlienMinesTest, TheBossesKilledFollowTheCycleAndASavedLevelOfAnyHeightStartsAtOnce)
{
    StartGame();
    // The expected figures are derived from the content instead of being written down, so adding
    // levels or bosses does not break the test. At least one boss is required, as otherwise the
    // cases would compare zero with zero.
    int bossesInCycle = 0;
    for (int level = 0; level < Levels().Count(); ++level) {
        bossesInCycle += AlienMinesModel::IsBossLevel(Levels().Get(level)) ? 1 : 0;
    }
    ASSERT_GT(bossesInCycle, 0);
    const int cycle = Levels().Count();
    const struct {
        std::string saved;
        int bosses;
    } cases[] = {
        {"0", 0},
        {std::to_string(cycle), bossesInCycle},
        {std::to_string(3 * cycle), 3 * bossesInCycle},
        {std::to_string(1'000'000'000 / cycle * cycle), 1'000'000'000 / cycle * bossesInCycle},
        {"2147483647", -1},
        {"-5", 0},
    };
    // The game was needed so far just to read the levels. It is ended here because each case
    // writes its own saved level and then starts the game anew.
    EndGame();
    for (const auto& [saved, bosses] : cases) {
        Store().SetString("AlienMinesLevel", saved);
        Store().Flush();
        StartGame();
        if (bosses >= 0) {
            EXPECT_EQ(Mines().KilledBosses(), bosses) << saved;
        }
        EXPECT_GT(Mines().CalculateRequiredCombatPower(Mines().CurrentLevelIndex()), 0.0f) << saved;
        // Growth over two billion levels could overflow a float to infinity, which would still
        // pass the check for being above zero. Hence the separate test for a finite value.
        EXPECT_TRUE(std::isfinite(Mines().CalculateRequiredCombatPower(Mines().CurrentLevelIndex()))) << saved;
        EndGame();
    }
}

TEST_F(AlienMinesTest, ALevelIsLaidFromItsChunksWithAJointBetweenEachTwoAndItsCrystalsSpread)
{
    StartGame();
    EnterLevel(4);
    const auto& chunks = Context().Level().Chunks();
    ASSERT_EQ(chunks.size(), Levels().Get(4).chunks.size());
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        int joints = 0;
        // A joint is a child of the chunk it follows, so the last chunk must have none. With three
        // chunks the expected counts are 1, 1 and 0.
        for (const SceneObject* child : chunks[index]->Host().Children()) {
            joints +=
                child->Find<AlienMinesChunk>() && child->Get<AlienMinesChunk>().Type() == ChunkType::Joint ? 1 : 0;
        }
        EXPECT_EQ(joints, index + 1 < chunks.size() ? 1 : 0) << "chunk " << index;
    }
    const float power = Mines().CalculateRequiredCombatPower(4);
    const auto [cores, smalls] = PlacedCrystals();
    const auto sum = [](const std::vector<int>& amounts) { return std::accumulate(amounts.begin(), amounts.end(), 0); };
    EXPECT_EQ(cores.size(), 1u);
    EXPECT_EQ(sum(cores), Mines().Config().GetCrystalCountFor(AlienMinesCrystalDistributionType::CoreCrystal, power));
    EXPECT_EQ(sum(smalls), Mines().Config().GetCrystalCountFor(AlienMinesCrystalDistributionType::SmallCrystal, power));
    // An even split leaves a remainder smaller than the number of rocks, and this bound holds even
    // if one rock takes all of it. For example, 180 crystals in 7 rocks make 25 each with 5 left
    // over, and the check allows a gap of up to 6.
    EXPECT_GE(std::ranges::min(smalls), std::ranges::max(smalls) - static_cast<int>(smalls.size()) + 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(AlienMinesTest, EveryLevelOfTheCycleCanBeBuiltAndItsGoalsMet)
{
    bool hasBoss = false;
    StartGame();
    const int count = Levels().Count();
    for (int level = 0; level < count; ++level) {
        // Each level is entered from a newly started game, so goals, spawns and loot of the level
        // before cannot influence it. The first pass uses the game started above.
        if (level > 0) {
            RestartGame();
        }
        const AlienMinesExpeditionSettings& settings = Levels().Get(level);
        EnterLevel(level);
        // Several spawn points may share an enemy type, so their counts are added up before being
        // compared with what the kill goals demand.
        std::map<EnemyType, int> spawns;
        for (const Handle<Gameplay::EnemySpawnPoint>& point : Context().Level().EnemiesSpawnPoints()) {
            spawns[point->GetEnemyType()] += point->SpawnsCount();
        }
        // Each goal entry is compared with the spawns by itself. That covers the level's whole
        // demand only if no type is named twice, even across separate goals, so the set is kept
        // for the entire level.
        std::set<EnemyType> named;
        int killGoals = 0;
        for (const Ref<ExpeditionGoalSettings>& goal : settings.goals) {
            // The mines' loot waits outside the inventory, so a collect goal could never be met.
            EXPECT_NE(goal->Type(), ExpeditionGoalType::CollectItem) << settings.name;
            if (const auto* kill = dynamic_cast<const ExpeditionGoalKillEnemiesSettings*>(goal.Get())) {
                ++killGoals;
                for (const auto& [type, count] : kill->enemiesToKill) {
                    EXPECT_NE(type, EnemyType::Bug) << settings.name;
                    EXPECT_TRUE(named.insert(type).second) << settings.name << " names " << EnumName(type) << " twice";
                    EXPECT_GE(spawns[type], count) << settings.name << ": " << EnumName(type);
                }
            } else if (const auto* chests = dynamic_cast<const ExpeditionsGoalFindChestsSettings*>(goal.Get())) {
                EXPECT_LE(chests->count, settings.chestsCount) << settings.name;
            }
        }
        EXPECT_GE(killGoals, 1) << settings.name;
        EXPECT_GE(std::ssize(Context().ChestsSpawnPoints()), settings.chestsCount) << settings.name;
        EXPECT_EQ(PlacedCrystals().first.size(), 1u) << settings.name << " has one core";
        hasBoss = hasBoss || AlienMinesModel::IsBossLevel(settings);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << settings.name;
    }
    EXPECT_TRUE(hasBoss);
    for (int level = 0; level < count; ++level) {
        std::vector<std::string> chunks;
        for (const LazyAsset<Template>& chunk : Levels().Get(level).chunks) {
            chunks.push_back(chunk.Name());
        }
        // Chunk names are compared in order, so two levels may use the same chunks as long as they
        // are laid in a different sequence. A level is not compared with itself.
        for (int other = 0; other < count; ++other) {
            std::vector<std::string> others;
            for (const LazyAsset<Template>& chunk : Levels().Get(other).chunks) {
                others.push_back(chunk.Name());
            }
            EXPECT_TRUE(other == level || chunks != others) << level << " and " << other << " are laid alike";
        }
    }
}

TEST_F(AlienMinesTest, ClearingTheCurrentLevelMovesTheLadderAndPaysWhatTheRunHeld)
{
    StartGame();
    Give(ItemId::Crystal, 0);
    EnterLevel(0);
    const int before = Held(ItemId::Crystal);
    // While the run lasts, loot goes to its own inventory and the player's holdings stay as they
    // were. Clearing the level hands it over.
    Mines().OnItemReceived(ItemId::Crystal, 30, ResourceMovementSource::GatheringDrop);
    Mines().OnItemReceived(ItemId::Poison, 3, ResourceMovementSource::WorldChestDrop);
    EXPECT_EQ(Held(ItemId::Crystal), before);
    EXPECT_EQ(Mines().HighestPlayedLevelIndex(), 0);

    MeetTheGoals();
    EXPECT_EQ(Mines().CurrentLevelIndex(), 1);
    // The ladder now stands at 1 with 0 last seen, the state in which the mines tab plays its move
    // to the next level.
    EXPECT_EQ(Mines().LastSeenLevelIndex(), 0);
    EXPECT_EQ(Held(ItemId::Crystal), before + 30);
    EXPECT_EQ(Held(ItemId::Poison), 3);
    // What still comes is handed over at once, and listed with the rest.
    Mines().OnItemReceived(ItemId::Crystal, 5, ResourceMovementSource::EnemyDrop);
    EXPECT_EQ(Held(ItemId::Crystal), before + 35);
    EXPECT_EQ(AmountOf(Mines().Inventory()->CollectedItems(), ItemId::Crystal), 35);
    // One frame is run before the stored value is read, leaving the game time to write its
    // progress.
    RunFrames(1);
    EXPECT_EQ(Store().GetString("AlienMinesLevel"), "1");
}

TEST_F(AlienMinesTest, AnEarlierLevelPaysButLeavesTheLadderWhereItStands)
{
    // The saved level is written before the game starts, so the ladder stands at 5 and entering
    // level 2 is a replay. Such a run pays its loot but moves neither the current level nor the
    // one last seen, and the highest level played reads 5, not 2.
    Store().SetString("AlienMinesLevel", "5");
    StartGame();
    EnterLevel(2);
    EXPECT_EQ(Mines().HighestPlayedLevelIndex(), 5);
    Mines().OnItemReceived(ItemId::Poison, 2, ResourceMovementSource::WorldChestDrop);
    MeetTheGoals();
    EXPECT_EQ(Mines().CurrentLevelIndex(), 5);
    EXPECT_EQ(Mines().LastSeenLevelIndex(), -1);
    EXPECT_EQ(Held(ItemId::Poison), 2);
}

TEST_F(AlienMinesTest, LeavingALevelThatIsNotClearedFailsItAndPaysNothing)
{
    StartGame();
    EnterLevel(0);
    int failures = 0;
    Get<ExpeditionsFacadeModel>().ExpeditionsFailed.Subscribe(&_owner, [&] { ++failures; });
    Mines().OnItemReceived(ItemId::Poison, 3, ResourceMovementSource::WorldChestDrop);
    // Leaving before the goals are met raises the failure once and drops the run's loot.
    // Inventory() is null from then on, so code that runs after an exit must check it.
    Mines().ExitExpedition();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Held(ItemId::Poison), 0);
    EXPECT_EQ(Mines().CurrentLevelIndex(), 0);
    EXPECT_EQ(Mines().Inventory(), nullptr);
    EXPECT_FALSE(Get<ExpeditionsFacadeModel>().IsExpeditionActive());
}

TEST_F(AlienMinesTest, DoubleCrystalsPayTheRunsCrystalsOnceMoreWhenBoughtAndDoubleThemWhenOwned)
{
    StartGame();
    EnterLevel(0);
    Mines().OnItemReceived(ItemId::Crystal, 7, ResourceMovementSource::GatheringDrop);
    Mines().OnItemReceived(ItemId::Poison, 3, ResourceMovementSource::WorldChestDrop);
    // The holdings can be read after the pickups because the run has not paid yet. From here:
    // clearing adds 7, the purchase adds the same 7 once more, and a late drop of 2 is doubled to
    // 4, making 18. Poison stays at 3, as the product touches crystals alone.
    const int before = Held(ItemId::Crystal);
    MeetTheGoals();
    EXPECT_EQ(Held(ItemId::Crystal), before + 7);
    Get<StoreModel>().BuyProduct(StoreProductName::DoubleCrystals);
    // Buying again must change nothing: the total rises by 7 for the two purchases together, not
    // by 14.
    Get<StoreModel>().BuyProduct(StoreProductName::DoubleCrystals);
    EXPECT_EQ(Held(ItemId::Crystal), before + 14);
    Mines().OnItemReceived(ItemId::Crystal, 2, ResourceMovementSource::EnemyDrop);
    EXPECT_EQ(Held(ItemId::Crystal), before + 18);
    EXPECT_EQ(Held(ItemId::Poison), 3);

    // An owner of the product has every crystal doubled as the level is cleared.
    Mines().ExitExpedition();
    // Leaving sets off a scene switch of its own, which has to finish before the next level is
    // entered.
    RunUntil([this] { return !Get<SceneSwitchingModel>().IsSwitchingInProgress(); });
    EnterLevel(1);
    Mines().OnItemReceived(ItemId::Crystal, 5, ResourceMovementSource::GatheringDrop);
    const int owned = Held(ItemId::Crystal);
    MeetTheGoals();
    EXPECT_EQ(Held(ItemId::Crystal), owned + 10);
}

TEST_F(AlienMinesTest, TheKillsShareTheEnemiesCrystalsAndTheLastCountedTakesTheRest)
{
    // Ten crystals for the enemies of a level of any power.
    Configure(R"({"alienMinesConfig": "{\"firstCompletionCoef1\": 0, \"minimalReward\": 50}"})");
    StartGame();
    ExpeditionSettings level;
    Engine::FromJson(Engine::Json::Parse(R"({"goals": [{"type": "KillEnemies", "enemiesToKill": [
        {"enemyType": "MinesScout", "count": 2}, {"enemyType": "Minion"}]}]})")
                         .value(),
        level);
    // The provider counts kills between calls even though it is const, so the order of the results
    // matters. Two scouts and one minion, whose count is left out and taken as 1, make three
    // counted kills. Ten crystals then pay 3, 3 and 10 - 6 = 4, and a fourth kill beyond the goals
    // gets the ordinary 3.
    const AlienMinesDropsProvider drops(Settings(), level, 1000.0f);
    std::vector<int> paid;
    for (int kill = 0; kill < 4; ++kill) {
        paid.push_back(drops.GetDrops().amount);
    }
    EXPECT_THAT(paid, testing::ElementsAre(3, 3, 4, 3));

    // Without kill goals there is nothing to divide by. The provider logs an error and pays one
    // crystal per drop.
    const AlienMinesDropsProvider none(Settings(), ExpeditionSettings(), 1000.0f);
    EXPECT_EQ(none.GetDrops().amount, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("can't be 0")));
}

TEST_F(AlienMinesTest, AMinesChestPaysPoisonIntoTheRunAndCountsForItsGoal)
{
    // Each row pairs the configured drops with the amounts that may come out. With two values
    // either is accepted, since the pick is not fixed, and an empty list must pay nothing without
    // failing.
    const struct {
        const char* poisonDrops;
        std::vector<int> possible;
    } cases[] = {{"[3]", {3}}, {"[2, 3]", {2, 3}}, {"[]", {0}}};
    for (const auto& [poisonDrops, possible] : cases) {
        // The mines config is a JSON text held as a string inside the outer JSON, hence the
        // escaped quotes. The doubled braces are fmt's way of printing a single one.
        Configure(
            fmt::format(R"({{"alienMinesConfig": "{{\"poisonDrops\": {}, \"draftDrops\": [0, 0]}}"}})", poisonDrops));
        StartGame();
        EnterLevel(2);
        const std::vector<Handle<Chest>> chests = Get<ExpeditionChestsModel>().NotOpenedChests();
        ASSERT_EQ(std::ssize(chests), Levels().Get(2).chestsCount);
        // The damage is far above what a chest withstands, so one hit opens it. The two seconds
        // after it let the poison reach the run before it is counted.
        chests.front()->Host().Get<DestructibleObject>().ApplyDamage(1e6f, false, false);
        RunSeconds(2.0f);
        EXPECT_THAT(possible, testing::Contains(AmountOf(Mines().Inventory()->CollectedItems(), ItemId::Poison)))
            << poisonDrops;
        EXPECT_EQ(Held(ItemId::Poison), 0);
        const auto& goals = Mines().ActiveExpedition()->GoalsOf(ExpeditionGoalType::FindChests);
        EXPECT_EQ(goals.front()->GetProgress().first, 1);
        EndGame();
        // Remote settings outlive EndGame, so they are emptied to keep one row's values from
        // reaching the next.
        _remoteConfig = Engine::Json();
    }
}

TEST_F(AlienMinesTest, TheCrystalCounterRisesAsIconsLandAndIgnoresTheRunOnceLeft)
{
    StartGame();
    EnterLevel(0);
    auto& flying = Get<FlyingResourcesModel>();
    const auto counter = Make<Dustreach::UI::CollectedCrystalsViewModel>(Mines(), flying);
    const int total = Mines().Config().GetTotalCrystalsInLevel(1000.0f);
    EXPECT_EQ(counter->Value().Value(), fmt::format("0/{}", total));

    // The run receives the crystals at once, but the counter waits for their icons to land. It
    // must therefore still read 0 after the flight is scheduled and change when the flight
    // finishes.
    Mines().OnItemReceived(ItemId::Crystal, total / 2, ResourceMovementSource::GatheringDrop);
    flying.ScheduleFlight(ItemId::Crystal, total / 2);
    EXPECT_EQ(counter->Value().Value(), fmt::format("0/{}", total));
    flying.ForceFinishFlight();
    EXPECT_EQ(counter->Value().Value(), fmt::format("{}/{}", total / 2, total));
    // Half is an integer division, so exactly 0.5 is reached only with an even total. A config
    // change that makes the total odd would need another expectation here.
    EXPECT_FLOAT_EQ(counter->FillAmount().Value(), 0.5f);

    Mines().ExitExpedition();
    flying.ScheduleFlight(ItemId::Crystal, 5);
    EXPECT_EQ(counter->Value().Value(), fmt::format("{}/{}", total / 2, total));
    counter->Dispose();
}

TEST_F(AlienMinesTest, TheFirstStartIsHandedToTheIntroductionAndLaterOnesGoStraightIn)
{
    StartGame();
    Object listener;
    int introductions = 0;
    Mines().IntroduceAlienMines.Subscribe(&listener, [&] { ++introductions; });
    // This first call raises the introduction event and starts no expedition. The next call, made
    // inside EnterLevel, goes into the level and must not raise the event again.
    Mines().StartAlienMinesExpedition(0);
    EXPECT_EQ(introductions, 1);
    EXPECT_FALSE(Mines().IsExpeditionActive());
    EnterLevel(0);
    EXPECT_EQ(introductions, 1);
    EXPECT_TRUE(Mines().IsExpeditionActive());
}

}

namespace {

/// With an ad network that the test drives.
class AlienMinesRunTest : public AlienMinesTest {
protected:
    void SetUp() override
    {
        // The ad network is put in place here, ahead of the StartGame call in each test body, so
        // the game is already running on the scripted one from its start.
        AlienMinesTest::SetUp();
        _ads = Make<ScriptedAdMediation>();
        Plexora::PlexoraSetup::Current().mediation = _ads;
    }

    [[nodiscard]] Dustreach::UI::AlienMinesResultsWindow* Results() const
    {
        // Null is returned both when no window is open and when some other window lies on top, so
        // the tests can use this to wait for the results or to see them gone.
        return dynamic_cast<Dustreach::UI::AlienMinesResultsWindow*>(Get<UIModel>().GetWindowOnTop());
    }

    [[nodiscard]] Gameplay::Character& Hero() const { return *Context().GetCharacter(); }

    static bool Shows(std::string_view name) { return WidgetQuery::FindByName(name).has_value(); }

    /// Taps the button of that name, as a finger would; the game may be paused.
    void Tap(std::string_view name)
    {
        // A widget covered by another is refused, as a finger could not reach it. A failed ASSERT
        // leaves this helper but not the calling test, which carries on to its next line.
        const auto widget = WidgetQuery::FindByName(name);
        ASSERT_TRUE(widget && !widget->coveredBy) << name;
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::SendPointer(phase, widget->point);
            // Frames run between press and release, so the game sees the two as separate events.
            RunFrames(2);
        }
    }

    Ref<ScriptedAdMediation> _ads;
};

TEST_F(AlienMinesRunTest, TheResultsOpenThreeSecondsAfterTheLevelIsClearedAndHoldTheGame)
{
    StartGame();
    EnterLevel(0);
    Mines().OnItemReceived(ItemId::Crystal, 30, ResourceMovementSource::GatheringDrop);
    MeetTheGoals();
    // The checks at 2.5 and 4 seconds lie on either side of the three-second delay, leaving room
    // for frame timing.
    RunSeconds(2.5f);
    EXPECT_EQ(Results(), nullptr);
    RunSeconds(1.5f);
    ASSERT_NE(Results(), nullptr);
    EXPECT_TRUE(Game::IsPaused());
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("Revive"));
    EXPECT_TRUE(Shows("Close"));
    EXPECT_TRUE(Shows("Loot")) << "the crystals found";
    Tap("Leave");
    RunUntil([this] {
        return Get<ScenesModel>().CurrentScene() != Scene::AlienMinesScene
            && !Get<SceneSwitchingModel>().IsSwitchingInProgress();
    });
    EXPECT_FALSE(Game::IsPaused());
    EXPECT_EQ(Mines().CurrentLevelIndex(), 1);
}

TEST_F(AlienMinesRunTest, TheDeadStayDownUntilTheReviveThenRiseWhereTheyFell)
{
    StartGame();
    EnterLevel(0);
    const Vec3 spot(1.5f, 0.0f, 9.0f);
    Hero().Host().SetPosition(spot);
    // One blow far beyond the hero's health kills at once. The position was set first because the
    // revive is later measured against it.
    Hero().ApplyDamage(1e6f);
    RunUntil([this] { return Results() != nullptr; });
    EXPECT_FALSE(Hero().IsLiving());
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Revive"));
    EXPECT_FALSE(Shows("Close"));
    EXPECT_FALSE(Shows("Loot")) << "nothing was found yet, so there is no empty tray";

    // The button is tapped only once a rewarded video is ready. The hero then rises after the ad
    // has been watched to its end.
    RunUntil([this] { return Get<PlexoraModel>().IsRewardedVideoAvailable(AdPlacement::rew_ReviveInAlienMines); });
    Tap("Revive");
    _ads->WatchToTheEnd();
    RunSeconds(1.0f);
    EXPECT_EQ(Results(), nullptr);
    EXPECT_TRUE(Hero().IsLiving());
    // A small tolerance allows for the hero settling or shifting a little in the second after the
    // revive.
    EXPECT_NEAR(glm::distance(Hero().Host().Position(), spot), 0.0f, 0.3f);
    EXPECT_TRUE(Mines().IsExpeditionActive());
}

}

namespace {

/// The mines tab, built for a ladder that stands where the test puts it.
class AlienMinesTabTest : public AlienMinesTest {
protected:
    Ref<Dustreach::UI::StartAlienMinesViewModel> TabAt(int current, int lastSeen)
    {
        // Both values are stored before the game starts, which is when the ladder takes them up.
        // No game should be running when this is called, so loops must call EndGame between cases.
        // The callback records each switch of input in order.
        Store().SetString("AlienMinesLevel", fmt::to_string(current));
        Store().SetString("AlienMinesLastSeenLevel", fmt::to_string(lastSeen));
        StartGame();
        return Make<Dustreach::UI::StartAlienMinesViewModel>(
            GetGame().GetState(), [this](bool isOn) { _inputAllowed.push_back(isOn); });
    }

    std::vector<bool> _inputAllowed;
};

TEST_F(AlienMinesTabTest, TheShaftShowsTheGroupOfTheLevelLastSeenAndHowTheRopeMustMove)
{
    using enum Dustreach::UI::StartAlienMinesAnimationType;
    const struct {
        const char* config;
        int current;
        int lastSeen;
        Dustreach::UI::StartAlienMinesAnimationType animation;
        int firstLevel;
        int cells;
        std::string progress;
    } cases[] = {
        {"", 0, -1, FirstLevelInGroup, 0, 12, "0/12"},
        {"", 1, 0, NextLevel, 0, 12, "1/12"},
        {"", 1, 1, None, 0, 12, "1/12"},
        {"", 3, 1, NextLevel, 0, 12, "3/12"},
        {"", 12, 11, TransitionToNextGroup, 0, 12, "0/12"},
        {"", 15, 15, None, 12, 12, "3/12"},
        {R"({"maxLevels": 30})", 27, 26, NextLevel, 24, 6, "3/6"},
        {R"({"maxLevels": 24})", 24, 24, NoMoreLevels, 12, 12, "12/12"},
        {R"({"maxLevels": 30})", 30, 30, NoMoreLevels, 24, 6, "6/6"},
        // One level a group: each level is the first of its own, and the rope only settles.
        {R"({"levelsPerGroup": 0})", 2, 1, None, 1, 1, "0/1"},
    };
    for (const auto& [config, current, lastSeen, animation, firstLevel, cells, progress] : cases) {
        if (*config != 0) {
            // Turning the config into a JSON string value adds the quotes and escapes it needs
            // inside the outer object.
            Configure(fmt::format(R"({{"alienMinesConfig": {}}})", Engine::Json(std::string(config)).ToString()));
        }
        const auto tab = TabAt(current, lastSeen);
        EXPECT_EQ(tab->AnimationTypeType(), animation) << current << " after " << lastSeen << " " << config;
        EXPECT_EQ(tab->AlienMinesViewModels().Count(), cells) << current << " after " << lastSeen << " " << config;
        EXPECT_EQ(tab->ProgressValue().Value(), progress) << current << " after " << lastSeen << " " << config;
        if (cells > 0) {
            // Levels are counted from 0 but shown from 1, so a shaft starting at 12 has "Mine 13"
            // as its first cell.
            EXPECT_EQ(tab->AlienMinesViewModels()[0]->Unlocked()->LevelText(), fmt::format("Mine {}", firstLevel + 1));
        }
        EndGame();
        _remoteConfig = Engine::Json();
    }
}

TEST_F(AlienMinesTabTest, OnlyTheCurrentLevelCanBeStartedAndAWeakPlayerIsToldWhy)
{
    const auto tab = TabAt(1, 1);
    // These references point into objects owned by the tab's view models, so the tab has to stay
    // alive while they are used.
    const auto& cleared = *tab->AlienMinesViewModels()[0];
    const auto& current = *tab->AlienMinesViewModels()[1];
    const auto& above = *tab->AlienMinesViewModels()[2];
    EXPECT_FALSE(cleared.IsLocked().Value());
    EXPECT_TRUE(cleared.Unlocked()->IsCompleted());
    EXPECT_FALSE(current.IsLocked().Value());
    EXPECT_EQ(current.Unlocked()->CombatPowerValue(), "1240");
    EXPECT_TRUE(current.Unlocked()->IsNew());
    EXPECT_TRUE(current.Unlocked()->IsLockedByCp().Value());
    EXPECT_TRUE(above.IsLocked().Value());

    // A new player falls short of the 1240 power required, so the button opens the explanation and
    // no expedition begins.
    current.Unlocked()->HandleStartButtonClick();
    RunSeconds(0.5f);
    EXPECT_NE(dynamic_cast<Dustreach::UI::LowStatWindow*>(Get<UIModel>().GetWindowOnTop()), nullptr);
    EXPECT_FALSE(Mines().IsExpeditionActive());
}

TEST_F(AlienMinesTabTest, ShortOfCrystalsThePlayerIsSentToTheMinesTabOrBack)
{
    StartGame();
    auto& ui = Get<UIModel>();
    const auto show = [&] {
        ui.ShowWindow<Dustreach::UI::NotEnoughCrystalsWindow>(
            &_owner, ShowInHierarchyStrategy::OnTop, [&](Dustreach::UI::NotEnoughCrystalsWindow& window) {
                window.Init(Make<Dustreach::UI::NotEnoughCrystalsWindowViewModel>(Get<Dustreach::UIFacadeModel>(), ui));
            });
        RunSeconds(0.5f);
    };
    show();
    // The handler is called on a second view model, not the one given to the window. It works
    // because both share the same UI model, through which the window on top is closed or replaced.
    Make<Dustreach::UI::NotEnoughCrystalsWindowViewModel>(Get<Dustreach::UIFacadeModel>(), ui)
        ->HandleBackButtonClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(dynamic_cast<Dustreach::UI::NotEnoughCrystalsWindow*>(ui.GetWindowOnTop()), nullptr);

    show();
    Make<Dustreach::UI::NotEnoughCrystalsWindowViewModel>(Get<Dustreach::UIFacadeModel>(), ui)
        ->HandleMinesButtonClicked();
    RunSeconds(0.5f);
    EXPECT_NE(dynamic_cast<Dustreach::UI::ExpeditionsWindow*>(ui.GetWindowOnTop()), nullptr);
    EXPECT_TRUE(WidgetQuery::FindByName("Mines").has_value());
}

TEST_F(AlienMinesTabTest, HavingSeenTheTabTheLadderRemembersTheCurrentLevel)
{
    const auto tab = TabAt(3, 1);
    // This stores the current level as the last one seen. With both at 3, the tab would have no
    // rope movement left to play, like the row for 1 after 1.
    tab->HandleViewBeingSeen();
    EXPECT_EQ(Mines().LastSeenLevelIndex(), 3);
    tab->HandleAnimationStart();
    tab->HandleAnimationEnd();
    // Input is shut off when the animation starts and given back when it ends, so both handlers
    // must be called, in that order, or the player would stay locked out.
    EXPECT_THAT(_inputAllowed, testing::ElementsAre(false, true));
}

}
