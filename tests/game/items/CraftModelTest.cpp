/*
 * Drives the crafting model through a started game and checks what moves in the inventory, what is
 * stored and which errors are logged. The fixture writes its own recipes before the game starts,
 * so they must be in place before StartGame reads them. A batch takes wood at the start and nails
 * at the claim, and its end is a clock time, so tests move the clock or restart the game instead
 * of waiting. The last test builds a separate model and updates it by hand.
 */
#include "game/items/crafting/CraftModel.h"
#include "game/flow/ScenesModel.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/TimeModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr WorkshopId Saw = WorkshopId::WoodSaw;

/// A story that has left a saw behind, which works by post and whose planks take 6 s, 2 wood and, at the claim, 2
/// nails.
class CraftModelTest : public ItemsTest {
protected:
    CraftModelTest()
    {
        // The upgrade's count grows by a step: 4 for the first upgrade and 4 + 3 = 7 for the one
        // from level 2 to 3, which is the wood that the tool test sees taken.
        WriteContent("settings/craft.json", R"({"items": [
            {"id": "Plank", "duration": 6, "requirements": [{"id": "Wood", "count": 2}, {"id": "Nail", "count": 2, "spendOnClaim": true}]},
            {"id": "Rope", "duration": 0, "requirements": [{"id": "Wood", "count": 2}]}],
            "toolUpgrades": [{"from": 2, "to": 3, "duration": 10, "requirements": [{"id": "Wood", "count": {"first": 4, "step": 3}}]}]})");
        WriteContent("settings/mailman.json", R"({"scenesSettings": [{"scene": "FarmScene", "npcs": [
            {"npcSettings": {"name": "Sawyer", "icon": "axe"}, "workshops": [{"workshopId": "WoodSaw", "productId": "Plank"}]}]}]})");
        WriteContent("settings/global-progress.json", R"({"scenesSequence": ["FarmScene", "PrisonScene"]})");
        // Index 1 is the second scene of the sequence, PrisonScene, so FarmScene with its saw lies
        // behind. The stored keys below carry PrisonScene for the same reason.
        Store().SetString("CurrentSceneIndex", "1");
        // With only planks and rope to craft, the pass's rewards of craftable resources find none here to draw.
        AllowErrors("An attempt to generate a reward item of category");
    }

    void StartWithInputs()
    {
        // Twenty of each is exactly what ten planks take, so a full batch leaves no wood and, once
        // claimed, no nails.
        StartGame();
        Give(ItemId::Wood, 20);
        Give(ItemId::Nail, 20);
    }

    [[nodiscard]] CraftModel& Craft() const { return Get<CraftModel>(); }
};

TEST_F(CraftModelTest, ABatchFinishesWhileTheGameIsClosed)
{
    StartWithInputs();
    // Ten planks at 6 s each make 60 s. The end is worked out before the start, while the clock
    // stands still between the two.
    const std::int64_t doneTime = Time::UtcNow() + 60;
    WatchMovements();
    Craft().StartCraft(Saw, ItemId::Plank, 10);
    Craft().StartCraft(Saw, ItemId::Plank, 1);
    Craft().ClaimCraftResult(Saw);
    // The exchange empties the record as it reads it. The refused second batch took no wood, and
    // the nails are still held.
    EXPECT_THAT(std::exchange(_movements, {}), ElementsAre("Wood -20 ResourceConverter"));
    EXPECT_THAT(TakeErrors(),
        ElementsAre(HasSubstr("another items is in crafting process already"), HasSubstr("time left: 60")));

    RestartGame(Ending::Quit, 60);
    // The stored end is an absolute time, so being closed for 60 s completes the batch. The 20
    // nails owed at the claim (id 40) are stored along with the planks (id 41).
    EXPECT_EQ(Store().GetString("Workshop_PrisonScene_2"),
        fmt::format(
            R"({{"_itemId":41,"_count":10,"_craftDoneTime":{},"_itemsToSpendOnClaim":[{{"_id":40,"_amount":20}}]}})",
            doneTime));
    RunFrames();
    WatchMovements();
    Craft().ClaimCraftResult(Saw);
    Craft().ClaimCraftResult(Saw);
    EXPECT_THAT(_movements, ElementsAre("Nail -20 ResourceConverter", "Plank 10 ResourceConverter"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is nothing to claim")));

    RestartGame();
    EXPECT_EQ(Store().GetString("Crafted_PrisonScene_41"), R"({"_itemId":41,"_count":10})");
    EXPECT_EQ(Craft().GetTotalAmountOfCraftedItems(ItemId::Plank), 10);
    EXPECT_FALSE(Craft().GetCraftingItem(Saw));
}

TEST_F(CraftModelTest, ACountThatCantBeReadIsNoneAndTouchesNoOtherKey)
{
    // In turn: a number too large for 64 bits, a bare number, a count that belongs to item 40
    // though the key is for 41, and cut-off JSON.
    for (const std::string_view garbage : {"-99999999999999999999", "7", R"({"_itemId":40,"_count":3})", "{"}) {
        Store().SetString("Crafted_PrisonScene_41", garbage);
        StartGame();
        EXPECT_EQ(Craft().GetTotalAmountOfCraftedItems(ItemId::Plank), 0) << garbage;
        EndGame();
        // Keys 0 and 40 are where a count would land if it were saved under a default id or under
        // the id in the garbage. The game is ended first, so that its last writes are covered too.
        EXPECT_FALSE(Store().HasKey("Crafted_PrisonScene_0")) << garbage;
        EXPECT_FALSE(Store().HasKey("Crafted_PrisonScene_40")) << garbage;
    }
}

TEST_F(CraftModelTest, StoppingSharesTheBatchOutWhateverTheClockSays)
{
    StartWithInputs();
    // Shares follow elapsed time, not whole planks. After 15 of 60 s a quarter is used: 5 of 20
    // wood and 5 nails, so 15 wood come back, and of 2.5 planks 2 are finished. A clock set back
    // counts as no progress, one far ahead as a full batch, and rope with no duration is finished
    // at once.
    const struct {
        ItemId product;
        int secondsIn;
        int refund;
        int finished;
        int nailsTaken;
    } cases[] = {
        {ItemId::Plank, 15, 15, 2, 5},
        {ItemId::Plank, 1, 20, 0, 0},
        {ItemId::Plank, -3600, 20, 0, 0},
        {ItemId::Plank, 3600, 0, 10, 20},
        {ItemId::Rope, 0, 0, 10, 0},
    };
    for (const auto& [product, secondsIn, refund, finished, nailsTaken] : cases) {
        SCOPED_TRACE(secondsIn);
        // Giving the difference, which may be negative, resets the stock for each case. Clock
        // shifts add up over the loop, but each batch is timed from its own start.
        Give(ItemId::Wood, 20 - Held(ItemId::Wood));
        Give(ItemId::Nail, 20 - Held(ItemId::Nail));
        Give(product, -Held(product));
        Craft().StartCraft(Saw, product, 10);
        MoveClock(secondsIn);
        Craft().StopCraft(Saw);

        EXPECT_EQ(Held(ItemId::Wood), refund);
        EXPECT_EQ(Held(product), finished);
        EXPECT_EQ(Held(ItemId::Nail), 20 - nailsTaken);
        EXPECT_FALSE(Craft().GetCraftingItem(Saw));
    }
}

TEST_F(CraftModelTest, AToolUpgradeCanBeSkippedButNotStopped)
{
    StartWithInputs();
    int finishes = 0;
    Craft().CraftFinished.Subscribe(&_owner, [&] { ++finishes; });
    WatchMovements();
    Craft().StartCraft(Saw, ItemId::GatheringToolT1L3, 1);
    Craft().StopCraft(Saw);
    EXPECT_THAT(TakeErrors(), ElementsAre("Crafting stopping is not implemented for gathering tools"));
    Craft().SkipTime(Saw, 9);
    EXPECT_EQ(finishes, 0);
    // One second is left by now, and skipping far more ends the upgrade at the present moment, not
    // in the past.
    Craft().SkipTime(Saw, 1200);
    EXPECT_EQ(Craft().GetCraftingItem(Saw)->CraftDoneTime(), Time::UtcNow());
    // Three frames, yet the finish is announced once.
    RunFrames(3);
    EXPECT_EQ(finishes, 1);

    Craft().ClaimCraftResult(Saw);
    Craft().CraftAndClaimInitialTool();
    EXPECT_THAT(_movements,
        ElementsAre(
            "Wood -7 ToolUpgrade", "GatheringToolT1L3 1 ToolUpgrade", "GatheringToolT1L1 1 CraftAndClaimInitialTool"));
}

TEST_F(CraftModelTest, ACrafterWorksUntilTheLastOfTheirBatchesIsDone)
{
    StartGame();
    SceneObject& crafter = Spawn(R"({"WorkshopAnimation": {"productionState": "Busy"},
        "CrafterNPC": {"npcSettings": {"name": "Fox", "icon": "axe"}, "workshops": ["One", "Two"], "workshopAnimation": "."},
        "children": [{"name": "Busy"}, {"name": "One", "Workshop": {"id": "CrafterFox1", "product": "Plank"}},
            {"name": "Two", "Workshop": {"id": "CrafterFox2", "product": "Plank"}}]})");
    // This model loads after the crafter is spawned and is updated only by the lambda below, so
    // the test sets the moment of each check.
    CraftModel craft(Settings(), Get<ScenesModel>(), Inventory(), Get<TimeModel>());
    craft.LoadSync();
    const auto isBusyAfter = [&](double seconds) {
        MoveClock(seconds);
        craft.Update();
        return crafter.FindChild("Busy")->IsActive();
    };

    EXPECT_FALSE(isBusyAfter(0));
    craft.StartCraft(WorkshopId::CrafterFox1, ItemId::Plank, 1);
    craft.StartCraft(WorkshopId::CrafterFox2, ItemId::Plank, 2);
    // The batches last 6 and 12 s. At 11 s the first is done but the second keeps the crafter
    // busy, and one more second ends that too.
    EXPECT_TRUE(isBusyAfter(11));
    EXPECT_FALSE(crafter.FindChild("One")->Get<Workshop>().IsProductionInProcess());
    EXPECT_FALSE(isBusyAfter(1));
}

}
