/*
 * Checks the rules of expeditions without playing one through: how goals count, when a run
 * completes, what a tally collects, when a scenario unlocks and how progress is saved. Goals are
 * tested on runs that the fixture builds from JSON text and then feeds by hand, either with direct
 * calls or with items given to the shared inventory. Scenario progress is tested on the farm's own
 * settings, through the models of a started game. So the game starts before its models are used,
 * while remote settings have to be configured before that start.
 */
#include "game/expeditions/ExpeditionInventory.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/gameplay/tasks/Task.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/shop/StoreModel.h"
#include "game/shop/processors/ResourcesPackPurchaseProcessor.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using Gameplay::EnemyType;
using testing::ElementsAre;
using testing::Pair;

namespace {

/// The real game, with runs made from settings of the test's own.
class ExpeditionModelsTest : public ItemsTest {
protected:
    /// A run's settings as content writes them: `Scenario(R"({"goals": [...]})")`.
    const ExpeditionSettings& Scenario(std::string_view json)
    {
        // The vector holds refs, so when it grows only the refs move, and a reference returned
        // earlier still points at the same settings.
        auto& settings = _scenarios.emplace_back(Make<ExpeditionSettings>());
        Engine::FromJson(Engine::Json::Parse(json).value(), *settings);
        return *settings;
    }

    // Takes the goals as JSON objects separated by commas, without the list around them. {"type":
    // "FindChests", "count": 1} becomes {"goals": [{"type": "FindChests", "count": 1}]}, because
    // fmt turns the doubled braces into single ones and fills the inner pair.
    Ref<Expedition> StartRun(std::string_view goals)
    {
        auto run = Make<Expedition>(Inventory(), Scenario(fmt::format(R"({{"goals": [{}]}})", goals)), Scene::FarmScene,
            0, std::make_unique<Gameplay::DefaultEnemyDropsProvider>(Settings(), Get<StatisticsModel>()));
        // The fixture keeps the run as well, so it lives until the test ends even if the caller
        // drops its own ref.
        _runs.push_back(run);
        return run;
    }

    /// Notes each event of the goal in `_goalEvents`, as "progress" or "completed".
    void Watch(ExpeditionGoal& goal)
    {
        goal.ProgressChanged.Subscribe(&_owner, [this] { _goalEvents.emplace_back("progress"); });
        goal.Completed.Subscribe(&_owner, [this] { _goalEvents.emplace_back("completed"); });
    }

    [[nodiscard]] ExpeditionsModel& Expeditions() const { return Get<ExpeditionsModel>(); }

    void EnterFarm() { SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm); }

    // The index counts from zero. The farm has scenarios 0 and 1, and the task test below relies
    // on 2 being absent.
    [[nodiscard]] const ExpeditionSettings& FarmScenario(int index) const
    {
        return *Settings().Local().Expeditions().Get(Scene::FarmScene)->at(index);
    }

    // Members are destroyed in reverse order, so the runs go before the settings they were built
    // from. Keep the settings declared above the runs.
    std::vector<Ref<ExpeditionSettings>> _scenarios;
    std::vector<Ref<Gameplay::CompleteExpeditionTaskSettings>> _taskSettings;
    std::vector<Ref<Expedition>> _runs;
    // Shared by the goals under watch, with nothing to tell them apart, so a test clears it before
    // it looks at the next goal or step.
    std::vector<std::string> _goalEvents;
};

// The target is the sum over the pairs: 3 for Scout and 1 for Tanker, whose count is left out,
// give 4. The sum alone does not complete the goal, since each pair has to be met by its own type.
TEST_F(ExpeditionModelsTest, AKillGoalNeedsEveryPairAndCountsKillsBeyondThem)
{
    StartGame();
    const auto run = StartRun(
        R"({"type": "KillEnemies", "enemiesToKill": [{"enemyType": "Scout", "count": 3}, {"enemyType": "Tanker"}]})");
    // The cast is unchecked and holds only because the one goal in the settings is of type
    // KillEnemies.
    auto& goal = static_cast<KillEnemiesExpeditionGoal&>(*run->Goals().front());
    Watch(goal);

    // The fourth Scout brings the progress to 4 of 4 while the goal stays open, as no Tanker has
    // died. The first Tanker makes it 5 of 4 and completes it. The second still raises the
    // progress, but completion is not announced again.
    const struct {
        EnemyType killed;
        ExpeditionGoal::Progress progress;
        bool isComplete;
        std::vector<std::string> events;
    } steps[] = {
        {EnemyType::Bug, {0, 4}, false, {}},
        {EnemyType::Scout, {1, 4}, false, {"progress"}},
        {EnemyType::Scout, {2, 4}, false, {"progress"}},
        {EnemyType::Scout, {3, 4}, false, {"progress"}},
        {EnemyType::Scout, {4, 4}, false, {"progress"}},
        {EnemyType::Tanker, {5, 4}, true, {"progress", "completed"}},
        {EnemyType::Tanker, {6, 4}, true, {"progress"}},
    };
    for (const auto& [killed, progress, isComplete, events] : steps) {
        // Cleared before the kill, so that the events compared belong to this step alone.
        _goalEvents.clear();
        goal.OnEnemyKilled(killed);
        EXPECT_EQ(goal.GetProgress(), progress) << EnumName(killed);
        EXPECT_EQ(goal.CheckCompletion(), isComplete) << EnumName(killed);
        EXPECT_EQ(_goalEvents, events) << EnumName(killed);
    }
}

// The listener stores what IsCompleted says at the moment of the event. The single false expected
// below therefore proves two things: the event came once, and the run turned completed only after
// its listeners were called.
TEST_F(ExpeditionModelsTest, ARunCompletesOnceAndItsListenersStillSeeItRunning)
{
    StartGame();
    const auto run =
        StartRun(R"({"type": "FindChests", "count": 2}, {"type": "CollectItem", "itemId": "Rope", "count": 2},
        {"type": "FindChests", "count": 1})");
    std::vector<bool> completions;
    run->Completed.Subscribe(&_owner, [&] { completions.push_back(run->IsCompleted()); });

    // A type's goals stay together, in the order of the settings.
    ASSERT_EQ(run->Goals().size(), 3U);
    // The goal with count 1 is written last but comes second, next to the other FindChests goal,
    // which pushes CollectItem to the end.
    EXPECT_EQ(run->Goals()[1]->GetProgress(), (ExpeditionGoal::Progress{0, 1}));
    EXPECT_EQ(run->Goals()[2]->Settings().Type(), ExpeditionGoalType::CollectItem);
    run->OnChestOpened();
    run->OnChestOpened();
    // Two opened chests satisfy both chest goals, since one opening counts for each of them. The
    // rope goal alone holds the run back, and the first of its two ropes is not enough.
    Give(ItemId::Rope, 1);
    EXPECT_THAT(completions, testing::IsEmpty());
    Give(ItemId::Rope, 1);
    // Gains after completion must not raise the event again, though the chest still counts: the
    // first goal ends at 3 of 2.
    run->OnChestOpened();
    Give(ItemId::Rope, 1);
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_TRUE(run->IsCompleted());
    EXPECT_EQ(run->Goals()[0]->GetProgress(), (ExpeditionGoal::Progress{3, 2}));
}

TEST_F(ExpeditionModelsTest, ACollectGoalReadsTheAllTimeTotalAndOnlyItemsThatCanBeCollected)
{
    StartGame();
    Give(ItemId::Rope, 3);
    // Nothing is held when the run starts, so a goal that read the current stock would show no
    // progress here.
    Inventory().Remove(ItemId::Rope, 3, ResourceMovementSource::Debug);
    const auto run = StartRun(R"({"type": "CollectItem", "itemId": "Rope", "count": 3})");
    // The progress of this goal is one step, met or not, and not the number of items: a count of 3
    // still reads 1 of 1.
    auto& goal = *run->Goals().front();
    Watch(goal);

    // Met before the run, yet it says so only at the next gain of its item.
    EXPECT_EQ(goal.GetProgress(), (ExpeditionGoal::Progress{1, 1}));
    Give(ItemId::Wood, 5);
    EXPECT_FALSE(run->IsCompleted());
    Give(ItemId::Rope, 1);
    EXPECT_TRUE(run->IsCompleted());
    EXPECT_THAT(_goalEvents, ElementsAre("progress", "completed"));

    // These kinds never move a collect goal. One of each is given against a count of 1, which
    // would complete the run if they counted.
    for (const ItemId kept : {ItemId::Energy, ItemId::GatheringToolT1L1, ItemId::Hat, ItemId::AdventureHat}) {
        const auto keptRun = StartRun(fmt::format(R"({{"type": "CollectItem", "itemId": "{}", "count": 1}})", kept));
        _goalEvents.clear();
        Watch(*keptRun->Goals().front());
        Give(kept, 1);
        EXPECT_THAT(_goalEvents, testing::IsEmpty()) << EnumName(kept);
        EXPECT_FALSE(keptRun->IsCompleted()) << EnumName(kept);
    }
}

// Follows the coins through both bonuses: 120 collected, 170 after the video's 50, and 290 after
// the purchase. The purchase adds 120 and not 170, so it repeats what was collected without the
// video's share.
TEST_F(ExpeditionModelsTest, TheTallyPaysTheVideoAndThePurchaseOnceEach)
{
    StartGame();
    // Made before the items are given, because the tally counts gains that happen while it exists.
    ExpeditionInventory tally(Inventory());
    Give(ItemId::Coins, 120);
    for (const ItemId ignored : {ItemId::Energy, ItemId::GatheringToolT1L1, ItemId::Hat}) {
        Give(ignored, 1);
    }
    const auto piece = GivePiece(ItemId::AdventureTop);
    tally.TryApplyAdCoinsBonus(50);
    tally.TryApplyAdCoinsBonus(50);
    EXPECT_THAT(tally.CollectedItems(), ElementsAre(Pair(ItemId::Coins, 170)));

    const int before = Held(ItemId::Coins);
    // Passing false pays nothing and does not use up the bonus, since the next call with true
    // still pays.
    tally.TryApplyInAppCoinsBonus(false);
    tally.TryApplyInAppCoinsBonus(true);
    tally.TryApplyInAppCoinsBonus(true);
    EXPECT_EQ(Held(ItemId::Coins) - before, 120);
    // The purchase also puts its coins into the inventory, yet the tally grows by 120 only once:
    // 170 + 120 = 290.
    EXPECT_EQ(tally.CollectedAmount(ItemId::Coins), 290);
    EXPECT_THAT(tally.CollectedEquipment(), ElementsAre(piece));

    ExpeditionInventory empty(Inventory());
    // A purchase applied to an empty tally pays nothing but is spent all the same: after 30 coins
    // come in, the second call leaves the amount at 30.
    empty.TryApplyInAppCoinsBonus(true);
    Give(ItemId::Coins, 30);
    empty.TryApplyInAppCoinsBonus(true);
    EXPECT_EQ(empty.CollectedAmount(ItemId::Coins), 30);
    // Both tallies follow an inventory that outlives them, so they are disposed before they go out
    // of scope.
    tally.Dispose();
    empty.Dispose();
}

TEST_F(ExpeditionModelsTest, TheFirstScenarioWaitsForPowerAndTheNextForTheOneBefore)
{
    StartGame();
    EnterFarm();
    const ExpeditionSettings& first = FarmScenario(0);
    const ExpeditionSettings& second = FarmScenario(1);
    // An index of -1 means that no scenario of the location is completed, as 0 is already the
    // first one.
    EXPECT_EQ(Expeditions().GetLastCompletedExpeditionIndex(Scene::FarmScene), -1);
    EXPECT_TRUE(Expeditions().IsExpeditionNew(first, Scene::FarmScene));
    EXPECT_FALSE(Expeditions().IsExpeditionCompleted(first, Scene::FarmScene));

    ExpeditionLockReason reason{};
    EXPECT_FALSE(Expeditions().IsExpeditionUnlocked(first, Scene::FarmScene, reason));
    EXPECT_EQ(reason, ExpeditionLockReason::LowCombatPower);
    // One piece of equipment is enough to lift the combat power to what the first scenario asks.
    GivePiece(ItemId::AdventureTop);
    EXPECT_TRUE(Expeditions().IsExpeditionUnlocked(first, Scene::FarmScene, reason));
    // The reason is written on success too, so a value left by an earlier call does not linger.
    EXPECT_EQ(reason, ExpeditionLockReason::None);
    EXPECT_FALSE(Expeditions().IsExpeditionUnlocked(second, Scene::FarmScene, reason));
    EXPECT_EQ(reason, ExpeditionLockReason::PreviousScenarioNotComplete);
}

TEST_F(ExpeditionModelsTest, ThePowerThatARunNeedsGrowsWithItsEnemiesAndIsCutToTens)
{
    StartGame();
    // The rows fit 240 * (1 + increase / 100), cut down to a multiple of ten: an increase of 3
    // gives 247.2 and so 240, and 10 gives 264 and so 260. Rounding to the nearest ten would have
    // made the first of these 250.
    const struct {
        float increase;
        float power;
    } cases[] = {{0, 240}, {3, 240}, {10, 260}, {25, 300}, {100, 480}};
    for (const auto& [increase, power] : cases) {
        const ExpeditionSettings& settings = Scenario(fmt::format(R"({{"enemyDifficultyIncrease": {}}})", increase));
        EXPECT_EQ(Expeditions().CalculateRequiredCombatPower(settings), power) << increase;
    }
}

TEST_F(ExpeditionModelsTest, APackWithAUniquePartCompletesTheScenariosThatAskForIt)
{
    StartGame();
    EnterFarm();
    auto& statistics = Get<StatisticsModel>();
    // A cloud restore reloads the model outside any run, and it goes on hearing the store.
    Expeditions().ReloadData();
    // The event is raised on the processor itself, so the test covers the link from the store to
    // the expeditions without buying a pack.
    const auto packs = Get<StoreModel>()
                           .GetPurchaseProcessor(StoreProductCategory::ResourcesPacks)
                           .As<ResourcesPackPurchaseProcessor>();
    ASSERT_TRUE(packs);
    // The second farm scenario collects a sky shard; wood is asked for by none, and stands for the first.
    packs->ExpeditionsWithRequirementNeedToBeCompleted.Raise(ItemId::Wood);
    EXPECT_EQ(Expeditions().GetLastCompletedExpeditionIndex(Scene::FarmScene), 0);
    EXPECT_EQ(statistics.CompletedExpeditionsTotalCount(), 1);
    Expeditions().CompleteAllExpeditionsWithRequirement(ItemId::SkyShard);
    // Repeating a requirement that is already fulfilled adds nothing, so the total stays at 2.
    Expeditions().CompleteAllExpeditionsWithRequirement(ItemId::Wood);
    EXPECT_EQ(statistics.CompletedExpeditionsTotalCount(), 2);
    EXPECT_FALSE(Expeditions().IsExpeditionNew(FarmScenario(1), Scene::FarmScene));

    // On disk at the end of the frame, before any periodic save.
    RunFrames(1);
    EndGame(Ending::Crash);
    // The indexes are saved as text under a key for each location. Completing a scenario by its
    // requirement also moves the highest played index, which is why the second scenario no longer
    // counts as new.
    EXPECT_EQ(Store().GetString("LastCompletedExpedition_FarmScene_"), "1");
    EXPECT_EQ(Store().GetString("HighestPlayedExpedition_FarmScene_"), "1");
    EXPECT_EQ(Store().GetString("LastCompletedExpedition_NativeScene_"), "-1");
}

TEST_F(ExpeditionModelsTest, StoryEnemiesTakeTheStrengthOfTheNextScenarioToBeat)
{
    StartGame();
    EnterFarm();
    auto& facade = Get<ExpeditionsFacadeModel>();
    // With no run active, the facade falls back on the progress of the location and its list of
    // collected items is empty.
    EXPECT_FALSE(facade.IsExpeditionActive());
    EXPECT_EQ(facade.CalculateDifficultyIncrease(), FarmScenario(0).enemyDifficultyIncrease);
    Expeditions().CompleteAllExpeditionsWithRequirement(ItemId::SkyShard);
    EXPECT_EQ(facade.CalculateDifficultyIncrease(), FarmScenario(1).enemyDifficultyIncrease);
    EXPECT_THAT(facade.GetCollectedItems(), testing::IsEmpty());
}

}

TEST_F(ExpeditionModelsTest, TheUnlockTableTakesTheFirstEntryOfALocationAndNothingFromAMalformedText)
{
    // In the second row the farm takes 50 and ignores its later 9. The entry for the unknown scene
    // gives the farm nothing, yet its 3 still counts as the first unlock number. Text that cannot
    // be parsed gives 0 for both.
    const struct {
        const char* text;
        int farm;
        int first;
    } cases[] = {
        {"", 46, 46},
        {R"({\"tasksToUnlockExpeditions\": [{\"scene\": \"Nowhere\", \"absoluteTaskNumber\": 3},)"
         R"( {\"scene\": \"FarmScene\", \"absoluteTaskNumber\": 50}, {\"scene\": \"FarmScene\", \"absoluteTaskNumber\": 9}]})",
            50, 3},
        {"{not json", 0, 0},
    };
    for (const auto& [text, farm, first] : cases) {
        if (*text) {
            // The table is JSON text inside a JSON string, which is why the rows escape their
            // quotes: the outer parse removes the backslashes and leaves a document to parse
            // again.
            Configure(fmt::format(R"({{"tasksToUnlockExpeditions": "{}"}})", text));
        }
        // Each row plays a session of its own, because the configuration has to be in place before
        // the game starts.
        StartGame();
        const ExpeditionsUnlockSettings& unlocks = Settings().Remote().Expeditions().UnlockSettings();
        EXPECT_EQ(unlocks.GetAbsoluteTaskNumber(Scene::FarmScene), farm) << text;
        EXPECT_EQ(unlocks.FirstUnlockTaskNumber(), first) << text;
        EndGame();
        TakeErrors();
    }
}

TEST_F(ExpeditionModelsTest, AnExpeditionTaskWaitsForItsScenarioAndPassesOneThatIsNotThere)
{
    StartGame();
    EnterFarm();
    const auto taskFor = [this](int index) {
        // The fixture holds the settings, as the task is built from a reference to them and leaves
        // the lambda.
        auto& settings = _taskSettings.emplace_back(Make<Gameplay::CompleteExpeditionTaskSettings>());
        settings->name = "Ride out";
        settings->expeditionIndex = index;
        return Gameplay::Task::Create(*settings, GetGame().GetState());
    };
    // Indexes 2 and -1 name no farm scenario, and their tasks count as done, so a story that asks
    // for them is not blocked.
    const struct {
        int index;
        bool isDone;
    } cases[] = {{0, false}, {1, false}, {2, true}, {-1, true}};
    for (const auto& [index, isDone] : cases) {
        EXPECT_EQ(taskFor(index)->IsCompleted(), isDone) << index;
    }
    Expeditions().CompleteAllExpeditionsWithRequirement(ItemId::Wood);
    EXPECT_TRUE(taskFor(0)->IsCompleted());
    EXPECT_FALSE(taskFor(1)->IsCompleted());

    SwitchScene(Scene::PrisonScene, GameStateType::GameplayPrison);
    EXPECT_TRUE(taskFor(0)->IsCompleted());
    // Nothing took the errors earlier, so this looks through those of the whole test.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("has none")));
}
