/*
 * Plays gathering through in a yard whose objects are described in JSON, and judges it by what the
 * game is left with: health lost, items held, the tool's place, the events raised. A test gives
 * StartYard its objects, sets the hero down by hand, lets game time run and then reads the result.
 * Work needs no command, since standing within reach is enough to start it. Configuration and
 * saved values are written before the game starts, as that is when they are read, and the tests
 * that restart the game check what outlives it.
 */
#include "game/gameplay/gathering/BoostersModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/gameplay/gathering/GatheringToolView.h"
#include "game/gameplay/world-ui/FloatingLabels.h"
#include "game/gameplay/world-ui/HealthProgressBarView.h"
#include "game/gameplay/world-ui/HitDisplay.h"
#include "game/gameplay/world-ui/WorldSpaceUIModel.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "support/YardTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::Gameplay;

// Levels count in these tests: with no tool given, a level-zero tree loses 5 health to a hit and a
// level-three one loses none.
class GatheringTest : public YardTest {
protected:
    /// Out of reach until `StandBefore`, which faces x = 0.
    static std::string Thing(std::string_view kind, std::string_view name, int level, float x = 0.0f)
    {
        // Doubled braces are fmt's escape for literal ones, so only {0} to {3} are filled in. The
        // name also serves as the guid, so two things in one yard need different names.
        return fmt::format(R"({{"template": "templates/gather/{0}", "name": "{1}", "position": [{3}, 0, 10],
            "DestructibleObject": {{"guid": "{1}", "level": {2}}}}})",
            kind, name, level, x);
    }

    // Things stand at z = 10, so this stops the hero 1.3 short of the one at x = 0. The position
    // is set outright, with no walk and no change of facing.
    void StandBefore() { Hero().Host().SetPosition({0.0f, 0.0f, 8.7f}); }
    // Puts a new tool into the inventory before handing that same piece to the model. Calling it
    // during work swaps the tool under way.
    void TakeTool(ItemId id) { Gathering().SetTool(Inventory().Add<GatheringToolBase>(id, 1, "Debug"), true); }
    // Looked up afresh on each call, so it still finds the right model after RestartGame, where a
    // kept reference would not.
    [[nodiscard]] CharacterGatheringModel& Gathering() const { return Get<CharacterGatheringModel>(); }
    [[nodiscard]] float DamageTo(std::string_view name) const
    {
        // Measures lost health and not hits, so it needs the object to be still there to be looked
        // up.
        const Health& health = Named(name).Get<Health>();
        return health.Max() - health.Current();
    }
    [[nodiscard]] bool IsToolInHand() const { return Hero().Visual().GetGatheringToolView()->Host().IsActive(); }
    [[nodiscard]] bool IsToolOnBack() const { return Named("Back").FindInChildren<GatheringToolView>() != nullptr; }
};

// A level-one tree loses 10 to the first hit, and the tool is changed while the tree still stands.
TEST_F(GatheringTest, FellsATreeThatItStopsAtAndPutsTheToolBack)
{
    StartYard(Thing("tree", "Tree", 1));
    TakeTool(ItemId::GatheringToolT1L1);
    int destroyed = 0;
    Gathering().ObjectDestroyed.Subscribe(&_owner, [&] { ++destroyed; });

    StandBefore();
    RunSeconds(0.7f);
    EXPECT_EQ(DamageTo("Tree"), 10.0f);
    // The swap must put the new tool in the hand, where the work goes on, and leave none on the
    // back. Once the tree is down, the two checks turn round.
    TakeTool(ItemId::GatheringToolT1L2);
    EXPECT_TRUE(IsToolInHand());
    EXPECT_FALSE(IsToolOnBack());

    RunSeconds(4.0f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Held(ItemId::Wood), 4);
    EXPECT_FALSE(IsToolInHand());
    EXPECT_TRUE(IsToolOnBack());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The hard tree stands in the middle with an easy one 0.4 to each side, so all three are within
// reach from one spot. The default tool hurts the outer two and can only fail at the middle one.
TEST_F(GatheringTest, HitsAllThatItCanAndTriesWhatIsTooHardOnlyOnceUntilItMoves)
{
    StartYard(fmt::format(
        "{},{},{}", Thing("tree", "Hard", 3), Thing("tree", "Left", 0, -0.4f), Thing("tree", "Right", 0, 0.4f)));
    int failures = 0;
    Gathering().GatheringFailureStarted.Subscribe(&_owner, [&] { ++failures; });

    StandBefore();
    RunSeconds(0.7f);
    EXPECT_EQ(DamageTo("Left"), 5.0f);
    EXPECT_EQ(DamageTo("Right"), 5.0f);
    // The first swing hits what it can and doesn't count as a failure, even though the hard tree
    // is in reach as well.
    EXPECT_EQ(failures, 0);

    // Eight seconds leave room for many more tries, so a count of one shows that the failure isn't
    // repeated while the hero stays put.
    RunSeconds(8.0f);
    EXPECT_EQ(failures, 1);
    // A short step is enough to allow one more try, which takes the count from 1 to 2.
    HoldKey(Engine::Key::W, 0.2f);
    RunSeconds(3.0f);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(DamageTo("Hard"), 0.0f);
}

TEST_F(GatheringTest, WorksWhatItStopsBesideWithoutFacingItButNotWhatLiesBeyondReach)
{
    StartYard(Thing("crate", "Crate", 0));
    // Where the hero stops, facing ahead (+z), around the crate at x = 0, z = 10.
    const struct {
        // The stops are 1.3 straight ahead of the crate, 1.4 to one side, 3 short of it, about
        // 1.49 to the other side with the crate half a unit behind, and 1.3 past it. The last is
        // as near as the first yet isn't worked, so the direction counts as well as the distance.
        Vec3 stop;
        bool isWorked;
    } cases[] = {{{0.0f, 0.0f, 8.7f}, true}, {{1.4f, 0.0f, 10.0f}, true}, {{0.0f, 0.0f, 7.0f}, false},
        {{-1.4f, 0.0f, 10.5f}, true}, {{0.0f, 0.0f, 11.3f}, false}};
    for (const auto& [stop, isWorked] : cases) {
        Hero().Host().SetPosition(stop);
        // Each stop needs the same facing, whatever the walk at the end of the previous pass did
        // to it.
        Hero().Host().SetRotation({});
        // RunUntil gives false when the second runs out, so a stop that should not be worked is
        // watched for the whole second.
        EXPECT_EQ(RunUntil([this] { return Gathering().IsGatheringInProgress(); }, 1.0f), isWorked)
            << stop.x << ", " << stop.z;
        // Walking off ends the work, as a player would, and then he is out of reach of everything.
        HoldKey(Engine::Key::S, 0.3f);
        Hero().Host().SetPosition({0.0f, 0.0f, -10.0f});
        RunSeconds(1.0f);
    }
}

TEST_F(GatheringTest, NumbersOfQuickHitsRiseSideBySideOverTheBar)
{
    StartYard(Thing("tree", "Tree", 0));
    // Numbers and bar share this owner's canvas, which is why their order among its children
    // decides what is drawn on top.
    WorldSpaceUIOwner& owner = Named("Tree").Get<DestructibleObject>().GetWorldSpaceUIOwner();
    // The first number comes before the bar, as a first hit's does.
    for (int hit = 0; hit < 3; ++hit) {
        ShowDamageNumber(Get<WorldSpaceUIModel>(), owner, 10.0f, false);
        Get<WorldSpaceUIModel>().Show<HealthProgressBarView>(owner, 5.0f, true);
        // At 0.2 seconds apart, the earlier numbers are still showing when the next one starts.
        RunSeconds(0.2f);
    }

    std::vector<float> places;
    int barIndex = -1;
    for (const SceneObject* child : owner.GetCanvas().Host().Children()) {
        if (child->Find<HealthProgressBarView>()) {
            barIndex = child->SiblingIndex();
        } else if (child->IsActive() && child->Find<ReceivedDamageView>()) {
            EXPECT_GT(child->SiblingIndex(), barIndex) << "a number is drawn over the bar";
            places.push_back(child->Get<RectTransform>().AnchoredPosition().x);
        }
    }
    // Hidden children were skipped above, so three places mean that all three numbers are still
    // up.
    ASSERT_EQ(places.size(), 3u);
    // Sorting brings equal x values next to each other, so one look at neighbours finds any
    // repeat.
    std::ranges::sort(places);
    EXPECT_TRUE(std::ranges::adjacent_find(places) == places.end()) << "no two numbers start in one place";
}

TEST_F(GatheringTest, RunningAwayDyingOrACinematicEndsTheWork)
{
    StartYard(Thing("tree", "Tree", 0));
    // Disabling the model comes last because nothing here enables it again. After the deadly
    // damage the hero must be able to work once more, as the next pass asserts.
    const std::function<void()> interruptions[] = {[this] { HoldKey(Engine::Key::S, 0.6f); },
        [this] { Hero().ApplyDamage(1e6f); }, [this] { Gathering().SetEnabled(false); }};
    for (const auto& interrupt : interruptions) {
        StandBefore();
        Hero().Host().SetRotation({});
        ASSERT_TRUE(RunUntil([this] { return Gathering().IsGatheringInProgress(); }, 1.0f));
        interrupt();
        // Checked before any more time runs, so the work must end with the interruption itself and
        // not some frames later.
        EXPECT_FALSE(Gathering().IsGatheringInProgress());
        // A first hit shows within 0.7 seconds in the other tests, so a swing that had survived
        // the interruption would have landed by now.
        RunSeconds(1.5f);
        EXPECT_EQ(DamageTo("Tree"), 0.0f);
    }
}

TEST_F(GatheringTest, TheBoosterDoublesHitsAndGoesOnAfterARestartUntilItsCooldown)
{
    Configure(R"({"toolBoosterDuration": 10})");
    // The booster's offer has popped up already: it would pause the game when the booster runs out.
    Store().SetInt("SpecialOffersShownPrefix_1", 1);
    StartYard(Thing("tree", "Tree", 0));
    Get<BoostersModel>().ActivateBooster(BoosterType::ToolDamage);
    StandBefore();
    RunSeconds(0.7f);
    // Twice the 5 that a level-zero tree loses to an unboosted hit.
    EXPECT_EQ(DamageTo("Tree"), 10.0f);

    RestartGame();
    // Taken only after the restart, since the restarted game has its own model.
    auto& boosters = Get<BoostersModel>();
    RunSeconds(1.1f);
    EXPECT_TRUE(boosters.IsBoosterActive(BoosterType::ToolDamage));
    // Still one: the restart carries the running booster on and doesn't count it as a second
    // activation.
    EXPECT_EQ(boosters.GetActivatedCount(BoosterType::ToolDamage), 1);
    ASSERT_TRUE(RunUntil([&] { return !boosters.IsBoosterActive(BoosterType::ToolDamage); }, 10.0f));
    // The two waits pin the cooldown to about three seconds after the end: still closed at 2.8,
    // open at 3.2.
    RunSeconds(2.8f);
    EXPECT_FALSE(boosters.CanActivateBooster(BoosterType::ToolDamage));
    RunSeconds(0.4f);
    EXPECT_TRUE(boosters.CanActivateBooster(BoosterType::ToolDamage));
}

TEST_F(GatheringTest, TheFlamethrowerBurnsOneFuelAHitUntilItIsDry)
{
    Configure(R"({"initialFlamethrowerFuel": 3})");
    StartYard(Thing("roots", "Roots", 1));
    Gathering().GiveInitialFlameThrower();
    RestartGame();

    StandBefore();
    RunSeconds(1.3f);
    // Two bursts of 10 in 1.3 seconds. The third brings the damage to 30 and uses the last of the
    // three fuel, and the work then stops although the roots are still there.
    EXPECT_EQ(DamageTo("Roots"), 20.0f);
    RunSeconds(3.0f);
    EXPECT_EQ(DamageTo("Roots"), 30.0f);
    EXPECT_EQ(Held(ItemId::RefinedFuel), 0);
    EXPECT_FALSE(Gathering().IsGatheringInProgress());
}

TEST_F(GatheringTest, OnlyFireTakesTheAliensGrowthAndFireTakesNothingElse)
{
    Configure(R"({"initialFlamethrowerFuel": 5})");
    StartYard(fmt::format("{},{},{}", Thing("crate", "Crate", 1, -8.0f), Thing("infestation", "Nest", 1),
        Thing("corruption", "Crust", 1, 8.0f)));
    TakeTool(ItemId::GatheringToolT1L1);
    Gathering().GiveInitialFlameThrower();
    RestartGame();
    // StandBefore knows only x = 0, and these three things are 8 apart so that one at a time is in
    // reach.
    const auto standBefore = [this](float x) { Hero().Host().SetPosition({x, 0.0f, 8.7f}); };

    standBefore(-8.0f);
    RunSeconds(3.0f);
    EXPECT_GT(DamageTo("Crate"), 0.0f);
    // The crate was worked with the axe, so all five fuel are left for the growths.
    EXPECT_EQ(Held(ItemId::RefinedFuel), 5);

    // A level-one nest takes four bursts.
    standBefore(0.0f);
    ASSERT_TRUE(RunUntil([&] { return DamageTo("Nest") >= 40.0f; }, 10.0f));
    // Four bursts of 10 make the 40 damage awaited above, and 5 - 4 leaves one for the crust.
    EXPECT_EQ(Held(ItemId::RefinedFuel), 1);

    // The last burst, and then the axe can't touch what is left.
    standBefore(8.0f);
    RunSeconds(6.0f);
    EXPECT_EQ(DamageTo("Crust"), 10.0f);
    EXPECT_EQ(Held(ItemId::RefinedFuel), 0);
}

TEST_F(GatheringTest, PicksUpOneOfEachEntryUnlessThatIsLocked)
{
    StartYard(R"({"template": "templates/world/collectable", "name": "Sack", "position": [0, 0, 8.7],
                  "CollectableObject": {"guid": "sack", "drop": {"Wood": 5, "Satchel": 1}}})");
    // Locked comes first, because the second pass takes from the sack and would spoil the check
    // that nothing was taken.
    for (const bool isInteractable : {false, true}) {
        Named("Sack").Get<CollectableObject>().SetInteractability(isInteractable);
        StandBefore();
        RunSeconds(0.1f);
        // One wood out of the five in the drop, so the amount of an entry is not what a single
        // pick-up gives.
        EXPECT_EQ(Held(ItemId::Wood), isInteractable ? 1 : 0);
        EXPECT_EQ(Named("Satchel").IsActive(), isInteractable);
        // Leaving the sack makes the next StandBefore a new arrival.
        Hero().Host().SetPosition({});
        RunSeconds(0.1f);
    }
}

TEST_F(GatheringTest, KeepsItsToolAndFallsBackOnTheFirstForASavedIdThatIsNoTool)
{
    StartYard();
    TakeTool(ItemId::GatheringToolT2L1);
    RestartGame();
    EXPECT_EQ(Gathering().GetMainTool()->Id(), ItemId::GatheringToolT2L1);
    // The next tool is worked out from the restored one, so T2L1 leads to T2L2.
    EXPECT_EQ(Gathering().NextGatheringTool()->Id(), ItemId::GatheringToolT2L2);

    EndGame();
    // Written between EndGame and StartGame so that the start reads it. Wood is a real item, with
    // id 10 as the error shows, but not a tool, so the game falls back on T0L0 and logs that once.
    Store().SetInt("CurrentGatheringToolId", static_cast<int>(ItemId::Wood));
    StartGame();
    EXPECT_EQ(Gathering().GetMainTool()->Id(), ItemId::GatheringToolT0L0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The saved gathering tool 10 is no tool."));
}

}
