/*
 * Checks that the day's counters outlast a restart on the same day and begin again on the next,
 * while the total of completed expeditions goes on, and that one subscription hears of changes
 * before and after a reset.
 */
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/TimeModel.h"
#include "support/GameTest.h"

using namespace Dustreach;

namespace {

class StatisticsModelTest : public GameTest {
protected:
    [[nodiscard]] DailyStatistics& Today() const { return Get<StatisticsModel>().GetDailyStatistics(); }
};

TEST_F(StatisticsModelTest, KeepsADaysCountersUntilTheNextDaysFirstStart)
{
    StartGame();
    Today().SetKillsCount(4);
    Get<StatisticsModel>().SetCompletedExpeditionsTotalCount(3);
    RestartGame();
    EXPECT_EQ(Store().GetString("DailyStatistics"),
        R"({"_loginsCount":1,"_killsCount":4,"_destroyedObjectsCount":0,"_collectedIdleLootMinutes":0,)"
        R"("_collectedHuntLootTimes":0,"_completedExpeditionsCount":0})");
    // The store still holds the first run's record with one login, while the running model has
    // counted this start as well.
    EXPECT_EQ(Today().LoginsCount(), 2);
    EXPECT_EQ(Today().KillsCount(), 4);

    RestartGame(Ending::Quit, 86'400);
    EXPECT_EQ(Today().LoginsCount(), 1);
    EXPECT_EQ(Today().KillsCount(), 0);
    EXPECT_EQ(Get<StatisticsModel>().CompletedExpeditionsTotalCount(), 3);
}

TEST_F(StatisticsModelTest, ListenersFollowTheRecordAcrossAReset)
{
    StartGame();
    std::vector<int> kills;
    Get<StatisticsModel>().DailyStatisticsChanged.Subscribe(
        &_owner, [&](const IDailyStatistics& day) { kills.push_back(day.KillsCount()); });
    Today().SetKillsCount(4);
    MoveClock(86'400);
    RunSeconds(1.1f);
    Today().SetKillsCount(1);
    // The 4 set above, two calls without kills from the reset, then the 1 set on the new day's
    // record.
    EXPECT_THAT(kills, testing::ElementsAre(4, 0, 0, 1));
}

}
