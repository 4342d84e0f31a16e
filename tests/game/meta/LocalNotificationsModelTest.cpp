/*
 * Checks which notifications the game leaves with the device when it loses focus or quits, and
 * that they are withdrawn when focus comes back. The fixture writes its own crafting, mailman,
 * location and message settings before the game starts, with durations chosen around the shortest
 * wait worth telling. A test then starts something that takes time, takes the focus away and
 * compares the pending notifications with their texts and seconds left. Malformed messages are
 * checked through the logged errors.
 */
#include "game/meta/notifications/LocalNotificationsModel.h"

#include "engine/platform/DeviceNotifications.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/items/RenewableItemsModel.h"
#include "game/items/crafting/CraftModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr WorkshopId Saw = WorkshopId::WoodSaw;

/// A saw and a forge left behind, working by post: a plank takes 100 s and a rope 600 s, and a tool of level 3 as long.
/// A wait under 600 s is not worth telling.
class LocalNotificationsModelTest : public ItemsTest {
protected:
    // The settings are written in the constructor because StartGame, which the test body calls,
    // has to find them in place.
    LocalNotificationsModelTest()
    {
        WriteContent("settings/craft.json", R"({"items": [
            {"id": "Plank", "duration": 100, "requirements": [{"id": "Wood", "count": 1}]},
            {"id": "Rope", "duration": 600, "requirements": [{"id": "Wood", "count": 1}]}],
            "toolUpgrades": [{"from": 3, "to": 3, "duration": 600, "requirements": [{"id": "Wood", "count": 1}]}]})");
        WriteContent("settings/mailman.json", R"({"scenesSettings": [{"scene": "FarmScene", "npcs": [
            {"npcSettings": {"name": "Sawyer", "icon": "axe"}, "workshops": [
                {"workshopId": "WoodSaw", "productId": "Plank"}, {"workshopId": "Chimney", "productId": "GatheringToolT1L3"}]}]}]})");
        // With this sequence index 1 is the prison, so the farm and its two workshops lie behind
        // the player.
        WriteContent("settings/global-progress.json", R"({"scenesSequence": ["FarmScene", "PrisonScene"]})");
        Store().SetString("CurrentSceneIndex", "1");
        // The doubled braces are an escape within the message itself: the player should read
        // {now}, while {0} is replaced by the product.
        WriteMessages(R"({"type": "ItemCrafting", "title": "{0} done", "description": "Fetch the {0} {{now}}"},)");
        AllowErrors("An attempt to generate a reward item of category");
    }

    /// The crafting message, with its comma, and the others as they should be.
    void WriteMessages(std::string_view messages)
    {
        // The doubled braces of this template become single ones in the file. The message passed
        // in is an argument, so its own braces arrive there unchanged.
        WriteContent("settings/local-notifications.json",
            fmt::format(R"({{"minSeconds": 600, "messages": [{}
                {{"type": "ObjectUpgrade", "title": "{{0}}", "description": "{{0}}"}},
                {{"type": "GatheringToolUpgrade", "title": "Level {{0}}", "description": "Tool"}},
                {{"type": "EnergyRegenerated", "title": "Energy", "description": "Rested"}},
                {{"type": "ScavengeIdleLootCompleted", "title": "Idle", "description": "Back"}},
                {{"type": "ScavengeHuntLootCompleted", "title": "Hunt", "description": "Over"}}]}})",
                messages));
    }

    void StartCrafting(ItemId product, int count)
    {
        // A piece takes one wood, so this is just enough for the whole count.
        Give(ItemId::Wood, count);
        Get<CraftModel>().StartCraft(Saw, product, count);
    }

    static std::vector<std::string> Pending()
    {
        std::vector<std::string> pending;
        for (const PendingNotification& notification : DeviceNotifications::Pending()) {
            // The time is given as seconds from now, which makes the expected texts independent of
            // the clock.
            pending.push_back(fmt::format(
                "{}: {} in {}", notification.title, notification.text, notification.fireTime - Time::UtcNow()));
        }
        return pending;
    }

    static void SetFocus(bool focus) { Application::Current().SetFocus(focus); }
};

TEST_F(LocalNotificationsModelTest, TellsOfACraftWorthWaitingForByItsCount)
{
    // Five planks take 500 s and stay untold. Six take exactly 600 s, so the limit itself counts
    // as long enough, and more than one piece puts the name in the plural.
    const struct {
        ItemId product;
        int count;
        std::vector<std::string> pending;
    } cases[] = {
        {ItemId::Plank, 5, {}},
        {ItemId::Plank, 6, {"Planks done: Fetch the Planks {now} in 600"}},
        {ItemId::Rope, 1, {"Rope done: Fetch the Rope {now} in 600"}},
    };
    StartGame();
    for (const auto& [product, count, pending] : cases) {
        StartCrafting(product, count);
        SetFocus(false);
        EXPECT_EQ(Pending(), pending) << count << " " << fmt::format("{}", product);
        SetFocus(true);
        // Back in the game the player needs no notification, so regaining focus must withdraw
        // them.
        EXPECT_THAT(Pending(), IsEmpty());
        // Leaves the saw idle for the next case.
        Get<CraftModel>().StopCraft(Saw);
    }
}

TEST_F(LocalNotificationsModelTest, ToolsAndEnergyTellOnlyWhereTheyShould)
{
    StartGame();
    // Energy has to be below its full amount for there to be a time to tell.
    Inventory().Remove(ItemId::Energy, 1, ResourceMovementSource::StartedExpedition);
    // Asked of the model, since these settings don't fix how fast energy returns. No time is
    // played before the focus goes, so the number still holds then.
    const std::int64_t toFull = Get<RenewableItemsModel>().GetTimeToFull(ItemId::Energy);
    Give(ItemId::Wood, 2);
    // A tool made anywhere but at the forge is told of by neither message.
    Get<CraftModel>().StartCraft(Saw, ItemId::GatheringToolT1L3, 1);
    // The same tool with the same duration, made at the forge: this one alone gives the "Level 3"
    // message.
    Get<CraftModel>().StartCraft(WorkshopId::Chimney, ItemId::GatheringToolT1L3, 1);
    SetFocus(false);
    EXPECT_THAT(Pending(), ElementsAre("Level 3: Tool in 600", fmt::format("Energy: Rested in {}", toFull)));
}

TEST_F(LocalNotificationsModelTest, TheScavengersTellOfTheirHaulAndTheirHuntAfterTheEnergy)
{
    StartGame();
    ScavengeIdleLootManager& idle = *Get<ScavengeModel>().IdleLootManager();
    idle.TryClaimFirstTimeIdleLoot();
    idle.TryStartIdleLoot(true);
    Get<ScavengeModel>().HuntLootManager()->TryStartHuntLoot();
    // The haul is paid with no scavenge window to fly to.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("ScavengeWindow is missing")));
    // Read after the hunt has been started, right before the focus goes.
    const std::int64_t toFull = Get<RenewableItemsModel>().GetTimeToFull(ItemId::Energy);
    SetFocus(false);
    // The order is by kind and not by time: the hunt ends 1,200 s before the idle haul and still
    // comes last.
    EXPECT_THAT(Pending(),
        ElementsAre(fmt::format("Energy: Rested in {}", toFull), "Idle: Back in 25200", "Hunt: Over in 24000"));
}

TEST_F(LocalNotificationsModelTest, LosingFocusAgainSchedulesTheSameSetOnce)
{
    StartGame();
    // Two ropes take 1,200 s. The two stretches of 10 s below leave 1,180.
    StartCrafting(ItemId::Rope, 2);
    SetFocus(false);
    RunSeconds(10.0f);
    SetFocus(true);
    SetFocus(false);
    RunSeconds(10.0f);
    // The focus is lost a second time without having come back in between. A set added to the
    // earlier one, rather than put in its place, would show the rope twice.
    SetFocus(false);
    EXPECT_THAT(Pending(), ElementsAre("Ropes done: Fetch the Ropes {now} in 1180"));
}

TEST_F(LocalNotificationsModelTest, QuittingLeavesWhatIsAheadForTheNextRun)
{
    StartGame();
    StartCrafting(ItemId::Rope, 1);
    // Kept as a point in time, because the restart below lets 100 s go by and the notification
    // must still be set for the same moment.
    const std::int64_t doneTime = Time::UtcNow() + 600;
    RestartGame(Ending::Quit, 100);
    EXPECT_THAT(DeviceNotifications::Pending(),
        ElementsAre(PendingNotification{"Rope done", "Fetch the Rope {now}", doneTime}));
    // Coming back also withdraws what the run before had left.
    SetFocus(false);
    SetFocus(true);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(LocalNotificationsModelTest, AMessageThatIsMissingOrMalformedIsLoggedAndSkipped)
{
    // The first case leaves the type out of the list. The second asks for {1}, though a crafting
    // message gets one value, {0}.
    const struct {
        std::string_view message;
        std::string_view error;
    } cases[] = {
        {"", "There is no device notification message of the type ItemCrafting"},
        {R"({"type": "ItemCrafting", "title": "{0} done", "description": "Fetch the {1}"},)", "is not well formed"},
    };
    for (const auto& [message, error] : cases) {
        // Takes the place of the constructor's messages and must come before StartGame; that is
        // why each case has a game of its own.
        WriteMessages(message);
        StartGame();
        StartCrafting(ItemId::Rope, 1);
        SetFocus(false);
        EXPECT_THAT(Pending(), IsEmpty()) << error;
        // One error for the bad message and none for the other types.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        SetFocus(true);
        Get<CraftModel>().StopCraft(Saw);
        EndGame();
    }
}

}
