/*
 * Exercises the two kinds of scavenge loot: idle loot, which builds up with real time until it is
 * claimed, and hunt loot, which costs energy and can be collected after a wait. A typical case
 * moves the clock, lets a tick pass so that the model takes in the new time, claims or collects,
 * and compares the recorded resource movements with the expected payout. Recording goes into
 * `_movements` and has to be switched on with WatchMovements before the payout under test. Claims
 * and collections also report a missing window, so a helper takes those errors away and checks
 * that there are no others.
 */
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/shop/StoreModel.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Not;

// MoveClock counts in seconds, so clock moves are written as multiples of this: 420 * Minute is
// seven hours.
constexpr double Minute = 60.0;

// The accessors look their object up on each call, so nothing stale is kept when a test ends the
// game and starts it again.
class ScavengeModelTest : public ItemsTest {
protected:
    [[nodiscard]] ScavengeModel& Scavenge() const { return Get<ScavengeModel>(); }
    [[nodiscard]] ScavengeIdleLootManager& Idle() const { return *Scavenge().IdleLootManager(); }
    [[nodiscard]] ScavengeHuntLootManager& Hunt() const { return *Scavenge().HuntLootManager(); }

    /// Lets a seconds tick pass.
    void Tick() { RunSeconds(1.1f); }

    /// As the idle panel claims.
    void ClaimIdle()
    {
        // Both calls are made for every claim. The first test sees a single 3500 coins per claim,
        // so the two never pay for the same one.
        Idle().TryClaimFirstTimeIdleLoot();
        Idle().TryStartIdleLoot(true);
        // `Each` also holds for an empty list, so this step passes when a claim paid nothing. The
        // amounts have to be checked apart, through Granted.
        ExpectNoWindowToFlyTo();
    }

    /// Loot is paid with no scavenge window open here, which the model reports, and pays all the same.
    void ExpectNoWindowToFlyTo() { EXPECT_THAT(TakeErrors(), Each(testing::HasSubstr("ScavengeWindow is missing"))); }

    void SetEnergy(int amount)
    {
        // Empties the stock first, so the hero ends up with exactly `amount`, whatever the game
        // started with.
        Inventory().Remove(ItemId::Energy, Held(ItemId::Energy), ResourceMovementSource::Debug);
        Give(ItemId::Energy, amount);
    }

    /// The movements of one source, without the equipment pieces, drafts summed by kind.
    [[nodiscard]] std::vector<std::string> Granted(std::string_view source) const
    {
        std::vector<std::string> granted;
        int drafts = 0;
        for (const std::string& movement : _movements) {
            // A movement reads "item amount source", with the source last, so the end of the text
            // decides whether it belongs here.
            if (!movement.ends_with(source)) {
                continue;
            }
            if (movement.starts_with("Draft")) {
                // Counts movements and not the amount inside one, so "drafts 6" stands for six
                // separate draft movements.
                ++drafts;
            } else {
                // Cuts the source and the space before it: "Coins 3500 ScavengeReward_IdleLoot"
                // has 34 characters, the source 23, which leaves the first 10, "Coins 3500".
                granted.push_back(movement.substr(0, movement.size() - source.size() - 1));
            }
        }
        // Added even when nothing matched, and always last, so a source that paid nothing gives
        // the single entry "drafts 0".
        granted.push_back(fmt::format("drafts {}", drafts));
        return granted;
    }

    // Equipment does not show in Granted, so the tests compare this count before and after a
    // payout.
    [[nodiscard]] int PiecesHeld() const { return static_cast<int>(Gear().GetAllEquipment().size()); }
};

TEST_F(ScavengeModelTest, TheFirstIdleLootIsFullAtOnceAndTheNextFillsWithRealTime)
{
    StartGame();
    // The one notification is the first idle loot, claimable from the start although no timer is
    // running yet.
    EXPECT_EQ(Scavenge().GetActiveNotificationCount(), 1);
    EXPECT_FALSE(Scavenge().IsAnyScavengeLootInProgress());
    std::vector<std::int64_t> reported;
    Idle().RewardsGiven.Subscribe(&_owner, [&](std::int64_t minutes) { reported.push_back(minutes); });
    WatchMovements();
    const int pieces = PiecesHeld();

    // 90 seconds, so the single minute reported below also shows that a part of a minute is
    // dropped.
    MoveClock(1.5 * Minute);
    Tick();
    ClaimIdle();
    EXPECT_THAT(Granted("ScavengeReward_IdleLoot"), ElementsAre("Coins 3500", "drafts 6"));
    EXPECT_EQ(PiecesHeld(), pieces + 1);
    // The first claim pays a full loot, but reports the minutes that really passed.
    EXPECT_THAT(reported, ElementsAre(1));
    Tick();
    EXPECT_EQ(Scavenge().GetActiveNotificationCount(), 0);
    EXPECT_TRUE(Scavenge().IsAnyScavengeLootInProgress());

    // Without this the second check would list the first claim's 3500 coins as well.
    _movements.clear();
    // 420 minutes fill the loot: the payout equals that of the first claim, which is full by rule.
    MoveClock(420 * Minute);
    Tick();
    EXPECT_EQ(Scavenge().GetActiveNotificationCount(), 1);
    ClaimIdle();
    EXPECT_THAT(Granted("ScavengeReward_IdleLoot"), ElementsAre("Coins 3500", "drafts 6"));
    EXPECT_THAT(reported, ElementsAre(1, 420));
    // The daily statistics add up the minutes reported, 1 + 420, and not the full loot that the
    // first claim paid.
    EXPECT_EQ(Get<StatisticsModel>().GetDailyStatistics().CollectedIdleLootMinutes(), 421);
}

TEST_F(ScavengeModelTest, IdleDraftsAndEquipmentComeInSteps)
{
    StartGame();
    // One draft for every full 60 minutes, up to six: 239 minutes give 3, while 420 would make 7
    // and still give 6. Equipment takes 240 full minutes. The counts follow from the minutes
    // passed in, so the clock stays untouched.
    const struct {
        std::int64_t minutes;
        int drafts;
        int equipment;
    } cases[] = {{0, 0, 0}, {9, 0, 0}, {59, 0, 0}, {60, 1, 0}, {120, 2, 0}, {239, 3, 0}, {240, 4, 1}, {359, 5, 1},
        {360, 6, 1}, {420, 6, 1}};
    for (const auto& [minutes, drafts, equipment] : cases) {
        EXPECT_EQ(Idle().GetIdleCollectedDraftCount(minutes), drafts) << minutes << " min";
        EXPECT_EQ(Idle().GetIdleCollectedEquipmentCount(minutes), equipment) << minutes << " min";
    }
}

TEST_F(ScavengeModelTest, IdleCrystalsComeOnlyAfterTheMinesFirstBoss)
{
    StartGame();
    EXPECT_EQ(Idle().GetIdleCollectedCrystals(420), 0);
    // The level is written between two runs, because the next start is what reads it.
    EndGame();

    // Far enough down the mines that a boss has fallen.
    Store().SetString("AlienMinesLevel", "30");
    StartGame();
    const int bosses = Get<ExpeditionsFacadeModel>().AlienMinesModel().KilledBosses();
    // The formula below holds from the first boss on. With none it would give 25 instead of
    // nothing, so the test stops here.
    ASSERT_GE(bosses, 1);
    // The first boss brings 50 an hour and each further one 25 more: three bosses make 50 + 25 * 2
    // = 100.
    const int perHour = 50 + 25 * (bosses - 1);
    // Ten minutes are a sixth of an hour, rounded down: 100 an hour gives 16.
    EXPECT_EQ(Idle().GetIdleCollectedCrystals(10), perHour / 6);
    EXPECT_EQ(Idle().GetIdleCollectedCrystals(420), perHour * 7);
    WatchMovements();
    ClaimIdle();
    EXPECT_THAT(Granted("ScavengeReward_IdleLoot"),
        ElementsAre("Coins 3500", fmt::format("Crystal {}", perHour * 7), "drafts 6"));
}

TEST_F(ScavengeModelTest, AClockSetBackNeverGivesNegativeLoot)
{
    StartGame();
    // Claimed first to set the timer going. Until then the loot counts as full, whatever the clock
    // says.
    ClaimIdle();
    std::vector<int> coins;
    Idle().IdleCoinCountChanged.Subscribe(&_owner, [&](int amount) { coins.push_back(amount); });
    std::vector<bool> claimable;
    Idle().IdleLootPassedMinCollectTime.Subscribe(&_owner, [&](bool canClaim) { claimable.push_back(canClaim); });
    WatchMovements();

    // The start of the timer now lies 90 minutes ahead, so a plain subtraction would give -5400
    // seconds. The passed time has to read 0 instead.
    MoveClock(-90 * Minute);
    Tick();
    // Updates the counters directly as well as through the tick, so both ways run under the
    // set-back clock.
    Idle().InstantUpdateIdleLootCounters();
    EXPECT_EQ(Idle().GetIdleLootPassedMinutes(), 0);
    EXPECT_EQ(Idle().GetIdleLootPassedSeconds(), 0);
    EXPECT_THAT(coins, Each(Ge(0)));
    EXPECT_THAT(claimable, IsEmpty());
    EXPECT_FALSE(Idle().LootTimeCompleted());
}

TEST_F(ScavengeModelTest, AHuntCostsEnergyRunsItsTimeAndPaysOnlyWhenReady)
{
    StartGame();
    WatchMovements();
    // One short of the 10 that a hunt costs. The refused start must leave the energy as it was.
    SetEnergy(9);
    Hunt().TryStartHuntLoot();
    EXPECT_FALSE(Hunt().TimeIsInProgress());
    EXPECT_EQ(Held(ItemId::Energy), 9);

    // A collection without a hunt, or before it is ready, pays nothing.
    Hunt().TryCollectHuntLoot();
    // Enough for two hunts, so the 15 left after the second attempt shows that the running hunt
    // blocks it, not a lack of energy.
    SetEnergy(25);
    Hunt().TryStartHuntLoot();
    EXPECT_EQ(Held(ItemId::Energy), 15);
    EXPECT_TRUE(Hunt().HuntInProgress());
    Hunt().TryCollectHuntLoot();
    Hunt().TryStartHuntLoot();
    EXPECT_EQ(Held(ItemId::Energy), 15);
    EXPECT_THAT(Granted("ScavengeReward_ExpeditionLoot"), ElementsAre("drafts 0"));

    // A hunt takes 400 minutes. The tick adds about a second, far from the minute still to go.
    MoveClock(399 * Minute);
    Tick();
    EXPECT_FALSE(Hunt().IsReadyToCollect());
    MoveClock(Minute);
    Tick();
    EXPECT_TRUE(Hunt().IsReadyToCollect());
    // One for the finished hunt and one for the first idle loot, which this test never claims.
    EXPECT_EQ(Scavenge().GetActiveNotificationCount(), 2);

    Hunt().GetParsedLocationResources();
    const int pieces = PiecesHeld();
    Hunt().TryCollectHuntLoot();
    ExpectNoWindowToFlyTo();
    // The prison's pool: a quarter of each maximum, rounded up.
    EXPECT_THAT(Granted("ScavengeReward_ExpeditionLoot"),
        ElementsAre("Coins 500", "Wood 38", "Tin 13", "Iron 10", "Cloth 13", "Glass 10", "Fiber 10", "drafts 5"));
    EXPECT_EQ(PiecesHeld(), pieces + 1);
    EXPECT_FALSE(Hunt().TimeIsInProgress());
    EXPECT_THAT(_movements, Contains("Energy -10 ScavengeHuntStart_"));
    EXPECT_EQ(Get<StatisticsModel>().GetDailyStatistics().CollectedHuntLootTimes(), 1);
}

TEST_F(ScavengeModelTest, AHuntThatEndedWhileTheGameWasClosedIsReadyOnTheFirstTick)
{
    StartGame();
    Hunt().TryStartHuntLoot();
    RestartGame(Ending::Quit, 401 * Minute);
    // Still counted as running right after the load, although 401 of 400 minutes have passed. The
    // tick is what turns it into a finished hunt.
    EXPECT_TRUE(Hunt().TimeIsInProgress());
    Tick();
    EXPECT_TRUE(Hunt().IsReadyToCollect());
    EXPECT_EQ(Hunt().GetIdleLootEndTime(), std::stoll(Store().GetString("HuntLootStartTime")) + 400 * 60);
}

TEST_F(ScavengeModelTest, TheBoughtMultiplierDoublesEveryHuntAmountAndNoIdleOne)
{
    StartGame();
    Hunt().GetParsedLocationResources();
    // Read before the purchase, as the value that the idle amount must keep.
    const int idleCoins = Idle().GetIdleCollectedCoins(420);
    Get<StoreModel>().BuyProduct(StoreProductName::DoubleScavengeLoot);
    EXPECT_EQ(Hunt().CalculateHuntCoins(), 1000);
    // Twice the 38 that an unboosted hunt pays, rounding included.
    EXPECT_EQ(Hunt().CalculateHuntResourceRewardOfLocation(ItemId::Wood), 76);
    // Herb is not in this location's pool, and doubling nothing leaves nothing.
    EXPECT_EQ(Hunt().CalculateHuntResourceRewardOfLocation(ItemId::Herb), 0);
    EXPECT_EQ(Hunt().CalculateHuntEquipmentCount(), 2);
    EXPECT_EQ(Hunt().CalculateHuntDraftCount(), 10);
    EXPECT_EQ(Idle().GetIdleCollectedCoins(420), idleCoins);
}

TEST_F(ScavengeModelTest, APoolListsARepeatedResourceOnceAndNoPoolPaysNoResources)
{
    // The setting is JSON kept as text inside the JSON configuration, hence the escaped quotes.
    // Its two entries both come out as wood, so the list has a repeated resource.
    Configure(R"({"resourcesPerLocation":
        "{\"locations\": [{\"location\": \"FortScene\", \"resources\": [{\"resource\": \"Nonsense\", \"maxAmount\": 40}, {\"resource\": \"Wood\", \"maxAmount\": 80}]}]}"})");
    StartGame();
    // An unlisted scene has the last location's pool, and a name that is not a resource is wood.
    EXPECT_THAT(Hunt().GetParsedLocationResources(), ElementsAre(ItemId::Wood));
    // A quarter of 40, the maximum of the first entry. The second would give 20 and both together
    // 30.
    EXPECT_EQ(Hunt().CalculateHuntResourceRewardOfLocation(ItemId::Wood), 10);
    EndGame();

    // Clears the first configuration, so that the second part runs on the empty list alone.
    _remoteConfig = {};
    Configure(R"({"resourcesPerLocation": "{\"locations\": []}"})");
    StartGame();
    // Drops what the start reported, so the errors taken below come from the two calls that
    // follow.
    TakeErrors();
    EXPECT_THAT(Hunt().GetParsedLocationResources(), IsEmpty());
    EXPECT_EQ(Hunt().CalculateHuntResourceRewardOfLocation(ItemId::Wood), 0);
    const std::vector<std::string> errors = TakeErrors();
    // Checked on its own because `Each` would accept an empty list.
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(testing::HasSubstr("*resourcesPerLocation* setting is empty")));
}

}
