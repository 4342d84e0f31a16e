/*
 * Checks the inventory's amounts, announcements and saving, and the energy that renews with real
 * time. Movements are recorded as they were requested, while the held amounts show what became of
 * them. The energy tests spend some energy, then move the clock or rewrite the stored start of the
 * period between two runs of the game, and let the game run a little over a second before reading
 * the amount.
 */
#include "game/flow/GlobalProgressModel.h"
#include "game/items/RenewableItemsModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class InventoryModelTest : public ItemsTest {
protected:
    // Asking with false also uses up the pending changes it returns, so two calls in a row give
    // different lists. Asking with true lists the full set of keys and leaves the pending ones
    // alone.
    std::vector<std::string> KeysToSave(bool isForCloud)
    {
        std::vector<std::string> keys;
        for (const auto& [key, text] : Inventory().SaveableData().GetUpdates(isForCloud)) {
            keys.push_back(key);
        }
        return keys;
    }

    int EnergyAfterBeingAway(double seconds)
    {
        // The time away adds to what earlier calls and clock moves have built up, so successive
        // calls continue one timeline.
        RestartGame(Ending::Quit, seconds);
        RunSeconds(1.1f);
        return Held(ItemId::Energy);
    }
};

TEST_F(InventoryModelTest, AnnouncesEveryMovementAsItWasAskedFor)
{
    StartGame();
    WatchMovements();
    Give(ItemId::Coins, 20);
    Inventory().Remove(ItemId::Coins, 50, ResourceMovementSource::PerkUnlock);
    Give(ItemId::Wood, -2);
    Give(ItemId::Shotgun, 5);
    Give(ItemId::Undefined, 1);

    // The removal is announced as -50 although only 20 coins were held. The undefined item causes
    // an error and no movement.
    EXPECT_THAT(_movements, ElementsAre("Coins 20 Debug", "Coins -50 PerkUnlock", "Wood -2 Debug", "Shotgun 5 Debug"));
    EXPECT_EQ(Held(ItemId::Coins), 0);
    // Remove stops at zero, but giving a negative amount can take the balance below it. Such a
    // loss doesn't count towards the total received.
    EXPECT_EQ(Held(ItemId::Wood), -2);
    EXPECT_EQ(Inventory().Get(ItemId::Wood)->TotalReceivedAmount(), 0);
    // Five were asked for and one piece results, which is not put on.
    EXPECT_EQ(Gear().GetAllEquipmentWithId(ItemId::Shotgun).size(), 1u);
    EXPECT_FALSE(Gear().GetEquipped(EquipmentSlot::Gun));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no settings for item with id Undefined")));
}

TEST_F(InventoryModelTest, SurvivesARestartAndGrantsTheInitialItemsOnce)
{
    // The total is larger than 32 bits can hold, so reading it into a narrower type would show in
    // the sum below.
    Store().SetString("ResourceTotalAmount_10", "5000000000");
    StartGame();
    EXPECT_EQ(Held(ItemId::Energy), 30);
    Give(ItemId::Wood, 7);
    Give(ItemId::Tin, 1);
    // Once seen, tin stays that way when more of it arrives, whereas wood was never marked and is
    // still new after the restart.
    Inventory().SetSeen(*Inventory().Get(ItemId::Tin));
    Give(ItemId::Tin, 1);
    RestartGame();

    EXPECT_EQ(Store().GetString("Resource_10"), "7");
    EXPECT_EQ(Store().GetString("ResourceEverCollected_10"), "True");
    EXPECT_EQ(Inventory().Get(ItemId::Wood)->TotalReceivedAmount(), 5'000'000'007);
    EXPECT_TRUE(Inventory().Get(ItemId::Wood)->IsNew());
    EXPECT_FALSE(Inventory().Get(ItemId::Tin)->IsNew());
    EXPECT_EQ(Held(ItemId::Energy), 30);
}

TEST_F(InventoryModelTest, AFullRequestLosesNoPendingChange)
{
    StartGame();
    // Takes what the start of the game left pending, so that the lists below show the wood's keys.
    KeysToSave(false);
    Give(ItemId::Wood, 1);
    EXPECT_EQ(KeysToSave(true).size(), Inventory().SaveableData().SaveFieldsKeys().size());
    EXPECT_THAT(KeysToSave(false),
        ElementsAre("Resource_10", "ResourceTotalAmount_10", "ResourceEverCollected_10", "ResourceIsNew_10",
            "WereInitialItemsGranted"));
    EXPECT_THAT(KeysToSave(false), ElementsAre("WereInitialItemsGranted"));
}

TEST_F(InventoryModelTest, CompletingALocationTakesItsUniqueParts)
{
    StartGame();
    Give(ItemId::Dynamite, 4);
    Give(ItemId::AlienTool1, 1);
    WatchMovements();
    Get<GlobalProgressModel>().CompleteScene();

    EXPECT_THAT(_movements, ElementsAre("Dynamite -4 SceneCompletion_"));
    EXPECT_EQ(Inventory().Get(ItemId::Dynamite)->TotalReceivedAmount(), 0);
}

TEST_F(InventoryModelTest, EnergyReturnsWithRealTimeAndOnlyWithIt)
{
    StartGame();
    Inventory().Remove(ItemId::Energy, 5, ResourceMovementSource::StartedExpedition);
    MoveClock(500);
    // A period lasts 1200 s and 500 have passed. With five points missing, the full amount needs
    // these 700 s and four more periods.
    EXPECT_EQ(Get<RenewableItemsModel>().GetTimeToNextIncrease(ItemId::Energy), 700);
    EXPECT_EQ(Get<RenewableItemsModel>().GetTimeToFull(ItemId::Energy), 700 + 4 * 1200);

    // Setting the clock back a day neither takes energy away nor moves the stored start.
    EXPECT_EQ(EnergyAfterBeingAway(-86'400), 25);
    // The day back is cancelled out, so 500 + 3000 = 3500 s have passed since the start: two
    // periods, with 1100 s left over. The next 150 s therefore complete the third.
    EXPECT_EQ(EnergyAfterBeingAway(86'400 + 3000), 27);
    // The started third period was kept.
    EXPECT_EQ(EnergyAfterBeingAway(150), 28);
    EXPECT_EQ(EnergyAfterBeingAway(86'400), 30);
    EndGame();
    EXPECT_EQ(Store().GetString("RegenItemStartTs_702"), "0");
}

TEST_F(InventoryModelTest, EnergyWhoseStartIsZeroOrUnreadableIsFullAtOnce)
{
    StartGame();
    Inventory().Remove(ItemId::Energy, 5, ResourceMovementSource::StartedExpedition);
    for (const std::string_view garbage : {"garbage", "", "0"}) {
        EndGame();
        // Written between two games, so that the ending one can't overwrite it and the next one
        // loads it.
        Store().SetString("RegenItemStartTs_702", garbage);
        StartGame();
        RunSeconds(1.1f);
        EXPECT_EQ(Held(ItemId::Energy), 30) << garbage;
        // Brings the energy back to 25 for the next round, and after the last one starts the
        // period that the final check measures.
        Inventory().Remove(ItemId::Energy, 5, ResourceMovementSource::StartedExpedition);
    }
    // Spent again, it comes back one a period from the spending on.
    EXPECT_EQ(EnergyAfterBeingAway(1200), 26);
}

TEST_F(InventoryModelTest, TheEnergyCountdownStaysWithinItsPeriodWhereverTheClockOrItsStartStands)
{
    StartGame();
    Inventory().Remove(ItemId::Energy, 5, ResourceMovementSource::StartedExpedition);
    MoveClock(-3600);
    RunSeconds(1.1f);
    // With the start now an hour ahead, the countdown shows one whole period and not 4800 s.
    EXPECT_EQ(Get<RenewableItemsModel>().GetTimeToNextIncrease(ItemId::Energy), 1200);
    EXPECT_EQ(Held(ItemId::Energy), 25);

    const struct {
        std::string_view start;
        int energy;
    } cases[] = {{"9223372036854775807", 25}, {"-9223372036854775808", 30}, {"-4611686018427387904", 30}};
    // The starts are the largest and smallest 64-bit numbers and half the smallest. The first lies
    // in the future and brings nothing; the others lie so far back that energy is full.
    // Subtracting the smallest from the present time would not fit in 64 bits.
    for (const auto& [start, energy] : cases) {
        EndGame();
        Store().SetString("RegenItemStartTs_702", start);
        StartGame();
        RunSeconds(1.1f);
        EXPECT_EQ(Held(ItemId::Energy), energy) << start;
        const std::int64_t countdown = Get<RenewableItemsModel>().GetTimeToNextIncrease(ItemId::Energy);
        EXPECT_TRUE(countdown >= 0 && countdown <= 1200) << start << ": " << countdown;
        Inventory().Remove(ItemId::Energy, Held(ItemId::Energy) - 25, ResourceMovementSource::StartedExpedition);
    }
}

TEST_F(InventoryModelTest, ARegenerationPeriodOfZeroIsOneSecond)
{
    Configure(R"({"energyRegenDuration": 0})");
    StartGame();
    Inventory().Remove(ItemId::Energy, 20, ResourceMovementSource::StartedExpedition);
    RunSeconds(5.0f);
    // Twenty spent leave 10, and five seconds at one a second bring about 15. The margin of one
    // allows for where the checks fall.
    EXPECT_NEAR(Held(ItemId::Energy), 15, 1);
    const std::vector<std::string> errors = TakeErrors();
    // Each also passes on an empty list, so this line makes sure that something was reported.
    EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(errors, testing::Each("Energy can't regenerate every 0 seconds; it does so every second."));
}

}
