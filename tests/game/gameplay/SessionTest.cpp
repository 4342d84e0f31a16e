/*
 * Drives the session's chain of tasks from its start to the end of the level and checks which task
 * is current, what the camera shows and what is logged. A test writes its tasks into _tasks before
 * StartYard, and the yard's own task "Stay" follows them. Giving items then completes the tasks
 * one by one, and Current() tells where the chain stands. The saved task index is set in the store
 * before the start where loading is the point. TakeErrors also empties the log, so each call sees
 * only what came since the last.
 */
#include "engine/render/Material.h"
#include "game/flow/windows/GameEndWindow.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/graphics/ShaderFlash.h"
#include "game/models/UIModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "support/YardTest.h"

namespace Dustreach::Gameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The taskId is what a task's cameraTarget refers to. At level 99 the tree serves as something to
// look at, off to the side of the yard.
constexpr std::string_view Stack = R"({"template": "templates/gather/tree", "name": "Stack", "position": [9, 0, 0],
    "DestructibleObject": {"guid": "stack", "level": 99, "taskId": "WoodStack"}})";

class SessionTest : public YardTest {
protected:
    [[nodiscard]] GameplaySessionModel& Session() const { return Get<GameplaySessionModel>(); }
    [[nodiscard]] std::string Current() const
    {
        // A finished chain has no current task, so the null has to be caught before the settings
        // are read.
        return Session().CurrentTask() ? Session().CurrentTask()->Settings().name : "none";
    }
    [[nodiscard]] bool IsFocusing() const { return Get<GameplayCameraModel>().IsFocusing(); }

    /// Notes each change of task as "Old>New", and each end of the level as "end", with the frame it came in.
    void WatchChain()
    {
        // The previous task always exists and comes as a reference, while the current one is null
        // when the chain has run out.
        Session().CurrentTaskChanged.Subscribe(&_owner, [this](Task& previous, Task* current) {
            _changes.push_back(
                fmt::format("{} {}>{}", _frame, previous.Settings().name, current ? current->Settings().name : "none"));
        });
        Session().LevelCompleted.Subscribe(&_owner, [this] { _changes.push_back(fmt::format("{} end", _frame)); });
    }
    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // Counted before the frame runs, so that what happens in the first frame is noted as 1
            // and not 0.
            ++_frame;
            RunFrames();
        }
    }

    std::vector<std::string> _changes;
    int _frame = 0;
};

TEST_F(SessionTest, TasksThatAreDoneCompleteOneAFrameAndTheLevelEndsAFrameAfterTheLast)
{
    // The trailing comma is needed because "Stay" is joined on behind these in the same JSON
    // array.
    _tasks = R"({"type": "CollectItems", "name": "One", "description": "", "resources": {"Wood": 1}},
        {"type": "CollectItems", "name": "Two", "description": "", "resources": {"Wood": 1}},)";
    StartYard();
    WatchChain();
    // Enough wood to satisfy all three tasks at once, "Stay" included, so only the chain's own
    // pace can spread them over frames.
    Give(ItemId::Wood, 999999);
    Step(5);
    EXPECT_THAT(_changes, ElementsAre("1 One>Two", "2 Two>Stay", "3 Stay>none", "4 end"));
    // Three tasks leave the index at 3, one past the last, and the absolute number at -1 because
    // no task is current.
    EXPECT_EQ(Session().CurrentTaskIndex(), 3);
    EXPECT_EQ(Session().CurrentAbsoluteTaskNumber(), -1);
}

TEST_F(SessionTest, AChainFinishedAtLoadStillEndsTheLevelOnceEverythingListens)
{
    // The chain's length: the yard's chain is its one task.
    Store().SetString("LumberYardScene_CurrentTaskIndex", "1");
    StartYard();
    // An index equal to the length means that all is done, so the chain loads with no current task
    // and no complaint.
    EXPECT_FALSE(Session().CurrentTask());
    // The end has to be announced after the start, or the window would miss it. Three seconds give
    // it time to open.
    RunSeconds(3.0f);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_TRUE(Get<UIModel>().GetWindow<GameEndWindow>());
}

TEST_F(SessionTest, AnIndexBeyondTheChainStartsItAgainAndFinishesNothing)
{
    // For a chain of one, 1 means finished and 2 is the first index beyond. The second value is
    // the largest a 32-bit int holds, where even adding one would overflow.
    for (const char* index : {"2", "2147483647"}) {
        Store().SetString("LumberYardScene_CurrentTaskIndex", index);
        StartYard();
        EXPECT_EQ(Current(), "Stay") << index;
        // One error, naming the saved key, so the player's progress isn't reset in silence.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LumberYardScene_CurrentTaskIndex"))) << index;
        RunSeconds(3.0f);
        // Starting again must not be taken for finishing, which would open the end window as in
        // the test above.
        EXPECT_FALSE(Get<UIModel>().GetWindow<GameEndWindow>()) << index;
        EndGame(Ending::Crash);
    }
}

TEST_F(SessionTest, TheCameraVisitsANewTasksTargetTwoAndAHalfSecondsLaterUnlessHeldOrTold)
{
    // The amounts rise by one from task to task, so each single wood given later finishes exactly
    // one of them. The first has no target, so the first visit belongs to "Two".
    _tasks = R"({"type": "CollectItems", "name": "One", "description": "", "resources": {"Wood": 1}},
        {"type": "CollectItems", "name": "Two", "description": "", "resources": {"Wood": 2}, "cameraTarget": "WoodStack"},
        {"type": "CollectItems", "name": "Three", "description": "", "resources": {"Wood": 3}, "cameraTarget": "WoodStack"},
        {"type": "CollectItems", "name": "Four", "description": "", "resources": {"Wood": 4}, "cameraTarget": "WoodStack",
         "disableCameraFocusing": true},)";
    StartYard(Stack);
    Give(ItemId::Wood, 1);
    RunFrames();
    ASSERT_EQ(Current(), "Two");
    // 2.4 seconds is just short of the delay and 2.6 just past it.
    RunSeconds(2.4f);
    EXPECT_FALSE(IsFocusing());
    RunSeconds(0.2f);
    EXPECT_TRUE(IsFocusing());
    RunSeconds(5.0f);
    // The visit must be over before the next part, which would otherwise see the camera still on
    // this one.
    ASSERT_FALSE(IsFocusing());

    // Held while a window shows, it comes a second after the hold ends.
    Give(ItemId::Wood, 1);
    RunFrames();
    ASSERT_EQ(Current(), "Three");
    Session().EnableAutoShowTaskTarget(false);
    // Longer than the usual 2.5 seconds, so it's the hold that keeps the camera back and not the
    // delay.
    RunSeconds(4.0f);
    EXPECT_FALSE(IsFocusing());
    Session().EnableAutoShowTaskTarget(true);
    // The second is counted from the release: nothing at 0.9, a visit by 1.1. The time spent held
    // doesn't count towards it.
    RunSeconds(0.9f);
    EXPECT_FALSE(IsFocusing());
    RunSeconds(0.2f);
    EXPECT_TRUE(IsFocusing());
    RunSeconds(5.0f);

    Give(ItemId::Wood, 1);
    // Well past the delay, so a visit that was going to come would have come.
    RunSeconds(4.0f);
    ASSERT_EQ(Current(), "Four");
    EXPECT_FALSE(IsFocusing()) << "the task says not to";

    // After a long absence the player is shown the way, whatever the task says.
    for (const auto& [minutesAway, isShown] : {std::pair{4.0, false}, std::pair{6.0, true}}) {
        // Losing focus, moving the clock and regaining focus plays an absence. Four minutes change
        // nothing and six bring the camera, so the limit lies between them.
        Session().OnApplicationFocus(false);
        MoveClock(minutesAway * 60.0);
        Session().OnApplicationFocus(true);
        RunFrames();
        EXPECT_EQ(IsFocusing(), isShown) << minutesAway << " minutes away";
        // Lets the visit end, so that the next pass doesn't begin with the camera still away.
        RunSeconds(5.0f);
    }
}

TEST_F(SessionTest, ACollectTaskCountsWhatHasLandedOrElseWhatWasEverReceived)
{
    // "Held" turns off the count of everything ever received and looks at what is in hand. "Ever"
    // leaves that setting out and so goes by the running total.
    _tasks = R"({"type": "CollectItems", "name": "Held", "description": "", "resources": {"Wood": 10},
                 "checkTotalAmountEverCollected": false},
        {"type": "CollectItems", "name": "Ever", "description": "", "resources": {"Wood": 20}},
        {"type": "CollectItems", "name": "Worn", "description": "", "resources": {"AdventureHat": 1}},)";
    StartYard();
    Give(ItemId::Wood, 10);
    // The ten given would be enough, but three count as still on their way, which leaves seven
    // until they land.
    Get<FlyingResourcesModel>().ScheduleFlight(ItemId::Wood, 3);
    RunSeconds(1.0f);
    EXPECT_EQ(Current(), "Held") << "three are still in the air";
    Get<FlyingResourcesModel>().ForceFinishFlight();
    RunFrames(2);
    ASSERT_EQ(Current(), "Ever");

    // Spending ten and receiving ten leaves ten in hand but makes twenty received in all. "Ever"
    // asks for twenty, so it can finish only by the total.
    Inventory().Remove(ItemId::Wood, 10, "Test");
    Give(ItemId::Wood, 10);
    RunFrames(2);
    ASSERT_EQ(Current(), "Worn");
    RunSeconds(1.0f);
    EXPECT_EQ(Current(), "Worn") << "no hat is owned yet";
    // Equipment is given by its own helper, and one owned piece is enough for the task.
    GivePiece(ItemId::AdventureHat);
    RunFrames(2);
    EXPECT_EQ(Current(), "Stay");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SessionTest, AGatheringTaskShowsTheNearestThingThatStillYieldsWhatItWants)
{
    _tasks = R"({"type": "CollectItems", "name": "Iron", "description": "", "resources": {"Iron": 3}},)";
    const auto thing = [](std::string_view kind, std::string_view name, float z, int level) {
        return fmt::format(R"({{"template": "templates/gather/{0}", "name": "{1}", "position": [0, 0, {2}],
            "DestructibleObject": {{"guid": "{1}", "level": {3}}}}})",
            kind, name, z, level);
    };
    // Nearest first: a crate of wood, a rock too hard for the pick, then two rocks it can break.
    StartYard(fmt::format("{},{},{},{}", thing("crate", "Crate", 4, 0), thing("iron-ore", "Hard", 6, 99),
        thing("iron-ore", "Near", 9, 0), thing("iron-ore", "Far", 14, 0)));
    const auto shown = [this] {
        // The list may be empty, so front() is read only after that check.
        const std::vector<SceneObject*> targets = Session().CurrentTask()->ProvideCameraTarget();
        return targets.empty() ? std::string("nothing") : targets.front()->Name();
    };
    // The crate is nearer but yields no iron, and the level 99 rock is nearer but can't be broken,
    // so both are passed over.
    EXPECT_EQ(shown(), "Near");

    // Far more damage than any rock's health, so one call breaks it.
    Named("Near").Get<DestructibleObject>().ApplyDamage(1e6f, true, true);
    // Two of the three iron have been received and spent again, so the task is still open and
    // needs a target.
    Give(ItemId::Iron, 2);
    Inventory().Remove(ItemId::Iron, 2, "Test");
    EXPECT_EQ(shown(), "Far") << "what was broken and spent leaves the one that still stands";
    Named("Far").Get<DestructibleObject>().ApplyDamage(1e6f, true, true);
    // The crate and the hard rock still stand, and neither is offered as a second best.
    EXPECT_EQ(shown(), "nothing");
}

TEST_F(SessionTest, ATaskWrittenForWhatTheSceneLacksIsLoggedOnceAndDoneOnlyWhenItCanBe)
{
    // Each task asks for something the yard doesn't have: a target named Canoe, spawn points -1
    // and 4, an expedition at -1, and a tool that is really a resource.
    _tasks =
        R"({"type": "CollectItems", "name": "Far", "description": "", "resources": {"Wood": 1}, "cameraTarget": "Canoe"},
        {"type": "KillEnemies", "name": "Nobody", "description": "", "spawnPointIndices": [-1, 4]},
        {"type": "CompleteExpedition", "name": "Nowhere", "description": "", "expeditionIndex": -1},
        {"type": "UpgradeGatheringTool", "name": "Log", "description": "", "toolId": "Wood"},)";
    WithoutRuns();
    StartYard();
    // Four errors come from loading, two of them from the kill task, which reports each bad index.
    // The missing Canoe isn't among them, since it is looked for only when shown.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors,
        ElementsAre(HasSubstr("index -1"), HasSubstr("index 4"), HasSubstr("has none"), HasSubstr("tool Wood")));

    Session().CurrentTask()->ShowTarget();
    // The second call must stay quiet, so that a target asked for again and again doesn't fill the
    // log.
    Session().CurrentTask()->ShowTarget();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Canoe")));
    EXPECT_FALSE(IsFocusing());

    // The wood finishes "Far". The kill and expedition tasks then pass without any action, and the
    // chain stops at "Log", which can't be done.
    Give(ItemId::Wood, 1);
    RunSeconds(2.0f);
    EXPECT_EQ(Current(), "Log");
    EXPECT_EQ(Session().CurrentTask()->GetLogString(), "Upgrade gathering tool to level 0");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SessionTest, AKillTaskShowsTheFirstOfItsAliensAndLightsThemAllUp)
{
    _tasks = R"({"type": "KillEnemies", "name": "Clear", "description": "", "spawnPointIndices": [0, 1]},)";
    // The task's spawnPointIndices count into this list, so 0 is NestA and 1 is NestB.
    _setUp = R"("GameplaySceneContext": {"enemiesSpawnPoints": ["NestA", "NestB"]},)";
    StartYard(R"({"name": "NestA", "position": [-3, 0, 24], "EnemySpawnPoint": {"enemyType": "Scout"}},
                 {"name": "NestB", "position": [3, 0, 24], "EnemySpawnPoint": {"enemyType": "Scout"}})");
    // The aliens aren't there at once, and the list is read only after they've had time to spawn.
    RunSeconds(0.2f);
    const auto& aliens = Get<EnemiesSpawnModel>().SpawnedEnemies();
    ASSERT_EQ(aliens.size(), 2u);

    Session().CurrentTask()->ShowTarget();
    std::vector<float> brightest(aliens.size(), 0.0f);
    // A flash rises and falls, so each alien's highest blend over the whole stretch is kept. A
    // single look might fall between peaks.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        for (std::size_t index = 0; index < aliens.size(); ++index) {
            const Color blend = aliens[index]->Host().Get<ShaderFlash>().CachedMaterials().front()->Blend();
            brightest[index] = std::max(brightest[index], blend.a);
        }
    }
    EXPECT_GT(brightest[0], 0.5f);
    EXPECT_GT(brightest[1], 0.5f);
    // By the end of these frames the camera is back from its visit.
    EXPECT_FALSE(IsFocusing());
}

}
}
