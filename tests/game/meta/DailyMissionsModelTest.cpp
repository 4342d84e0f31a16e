/*
 * Runs the daily missions model inside a started game and checks what it offers, saves, pays and
 * builds anew. A test puts the location, the remote settings or a saved list in place before the
 * start, since the model takes them up there. It then moves the day's statistics counters, the
 * item amounts or the clock, and reads the missions back as short texts. Claims are followed
 * through the model's events and the recorded item movements, and persistence by comparing the
 * stored texts across a restart. The expected numbers are mostly those of the shipped settings, so
 * a change of balance there shows up here.
 */
#include "game/meta/missions/DailyMissionsModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using namespace Dustreach::DailyMissions;
using enum MissionType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Positions in the sequence of locations, as CurrentSceneIndex stores them. They are not the scene
// numbers of the mission saves: the farm is at index 2 here but is saved as scene 3.
constexpr int FarmIndex = 2;
constexpr int MinersTownIndex = 1;

class DailyMissionsModelTest : public ItemsTest {
protected:
    // Looked up at each call, so a test can go on using it after RestartGame without holding a
    // reference across the restart.
    [[nodiscard]] DailyMissionsModel& Model() const { return Get<DailyMissionsModel>(); }
    [[nodiscard]] DailyStatistics& Today() const { return Get<StatisticsModel>().GetDailyStatistics(); }

    // The index must be in the store before the game starts, because the start picks the location
    // from it.
    void StartIn(int sceneIndex)
    {
        Store().SetInt("CurrentSceneIndex", sceneIndex);
        StartGame();
    }

    /// The next daily reset, as the model saves it.
    [[nodiscard]] std::string NextReset(int daysLater = 0) const
    {
        // A day is added as 86,400 seconds, so NextReset(1) asked today gives the text that the
        // model should save once tomorrow has come.
        return std::to_string(ToUnixTimeStamp(Get<TimeModel>().DailyResetTime()) + daysLater * 86'400);
    }

    // One text for each mission in list order, such as "KillEnemies 5/5 done". ElementsAre on the
    // result therefore checks the order of the list as well as type, progress and completion.
    [[nodiscard]] std::vector<std::string> Missions() const
    {
        std::vector<std::string> missions;
        for (const Ref<DailyMission>& mission : Model().Missions()) {
            missions.push_back(fmt::format("{} {}/{}{}", mission->Type(), mission->Progress().progress,
                mission->Progress().requirement, mission->IsCompleted() ? " done" : ""));
        }
        return missions;
    }

    // Searches the list as it is now, so after a claim the same call gives the next step of the
    // ladder. It gives null when the type has left the list, and callers that dereference the
    // result rely on the type being there.
    [[nodiscard]] Ref<DailyMission> Mission(MissionType type) const
    {
        for (const Ref<DailyMission>& mission : Model().Missions()) {
            if (mission->Type() == type) {
                return mission;
            }
        }
        return nullptr;
    }

    /// What the missions and the milestones were drawn to, as saved.
    [[nodiscard]] static std::string Saved()
    {
        // Joined into one text, so that a single comparison notices a new draw in either list.
        return Store().GetString("CurrentDailyMissions") + Store().GetString("CurrentDailyMissionsMilestones");
    }
};

TEST_F(DailyMissionsModelTest, EachStoryLocationOffersTheFirstStepOfItsLadders)
{
    StartGame();
    const DailyMissionsSettings& shipped = Settings().Remote().DailyMissions().General();
    const std::vector<MissionType> farm = {DailyLogin, BreakObjects, KillEnemies, CompleteExpeditions};
    const std::vector<MissionType> later = {
        DailyLogin, BreakObjects, KillEnemies, CollectIdleLoot, CollectExpeditionLoot, CompleteExpeditions};
    // An empty list of kinds stands for a location without a stage and for a stage whose ladders
    // are all empty; the loop below offers nothing in both cases.
    const struct {
        Scene scene;
        std::vector<MissionType> kinds;
    } cases[] = {{Scene::PrisonScene, {}}, {Scene::MinersTownScene, {}}, {Scene::FarmScene, farm},
        {Scene::NativeScene, later}, {Scene::LumberYardScene, later}, {Scene::NearestTownScene, later},
        {Scene::TownCenterScene, later}, {Scene::FortScene, {}}};
    for (const auto& [scene, kinds] : cases) {
        std::vector<MissionType> offered;
        if (const MissionsSettings* stage = shipped.GetMissions(scene)) {
            for (const auto& [type, ladder] : stage->MissionsByType()) {
                // A type can be listed with no steps, and such a type gives the player no mission.
                if (!ladder.empty()) {
                    offered.push_back(type);
                }
            }
        }
        EXPECT_EQ(offered, kinds) << EnumName(scene);
    }
    // What a day asks for at the top of each ladder.
    const MissionsSettings& native = *shipped.GetMissions(Scene::NativeScene);
    EXPECT_EQ(native.Ladder(BreakObjects).back()->requirement, 500);
    EXPECT_EQ(native.Ladder(KillEnemies).back()->requirement, 50);
    EXPECT_EQ(native.Ladder(CompleteExpeditions).back()->requirement, 5);
    EXPECT_EQ(native.Ladder(CollectIdleLoot).back()->requirement, 720);
    EXPECT_EQ(native.Ladder(CollectExpeditionLoot).back()->requirement, 3);
    EXPECT_EQ(shipped.Progression().progressionItemId, ItemId::DailyMissionsToken);
    EXPECT_EQ(shipped.Progression().milestones.size(), 7u);
}

TEST_F(DailyMissionsModelTest, OfTwoStagesOfALocationTheFirstCountsAndAnUnknownOneNever)
{
    DailyMissionsSettings settings;
    // Two stages name the farm with different ladders, and the third differs from its name by the
    // case of one letter. The parse must still succeed as a whole.
    ASSERT_TRUE(TryParse::Json(R"({"stages": [
        {"scene": "FarmScene", "missions": {"dailyLogin": [{"requirement": 1}]}},
        {"scene": "FarmScene", "missions": {"killEnemies": [{"requirement": 5}]}},
        {"scene": "farmScene", "missions": {"killEnemies": [{"requirement": 5}]}}]})",
        settings));
    TakeErrors();
    const MissionsSettings* farm = settings.GetMissions(Scene::FarmScene);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->Ladder(DailyLogin).size(), 1u);
    // The stages are not merged: the second one's KillEnemies ladder is ignored, and asking for a
    // type that the chosen stage lacks gives an empty ladder.
    EXPECT_THAT(farm->Ladder(KillEnemies), IsEmpty());
    EXPECT_EQ(farm->All().size(), 1u);
    // The stage with the unknown name must not become reachable through Scene::None either.
    EXPECT_EQ(settings.GetMissions(Scene::None), nullptr);
}

TEST_F(DailyMissionsModelTest, ARemoteTextThatDoesNotParseGivesWayToTheBuiltInOne)
{
    // The value of dailyMissions is itself a text that holds JSON. The outer object is valid here
    // and the inner text alone is broken, so it is the inner parse that has to fall back.
    Configure(R"({"dailyMissions": "{not json"})");
    StartIn(FarmIndex);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("{not json parsing failed.")));
    EXPECT_TRUE(Settings().Remote().DailyMissions().IsAvailable());
    // Four missions are what the built-in settings give the farm, which shows that the fallback is
    // in use and not an empty set.
    EXPECT_EQ(Model().Missions().size(), 4u);
}

TEST_F(DailyMissionsModelTest, TheFirstDayInTheFarmBuildsItsMissionsAndMilestonesAndSavesThem)
{
    StartIn(FarmIndex);
    // Today's start has already logged in.
    EXPECT_THAT(Missions(),
        ElementsAre("DailyLogin 1/1 done", "BreakObjects 0/50", "KillEnemies 0/5", "CompleteExpeditions 0/1"));
    // The login mission is complete and not yet claimed, which is enough for this.
    EXPECT_TRUE(Model().HasUnclaimedMissions());
    // The login ladder has a single step, while BreakObjects goes on from 50 to 200 and 500.
    EXPECT_FALSE(Mission(DailyLogin)->HasNextMission());
    EXPECT_TRUE(Mission(BreakObjects)->HasNextMission());
    ASSERT_EQ(Model().Milestones().size(), 7u);
    EXPECT_EQ(Model().Milestones().back()->Settings().requirement, 300);
    EXPECT_EQ(Store().GetString("NextDailyMissionResetTime"), NextReset());
    // The number of the scene, not its index 2 in the sequence.
    EXPECT_EQ(Store().GetString("LastGeneratedMissionsScene"), "3");
    // The drawn rewards are saved along with the scene, type and step, so a restart need not draw
    // again. The expected text stops before the first amount.
    EXPECT_THAT(Store().GetString("CurrentDailyMissions"),
        HasSubstr(
            R"({"_scene":3,"_missionType":4,"_missionIndex":0,"_rewards":[{"_rewardId":1,"_items":[{"_id":400,)"));

    // Rebuilt from the save with the same draws, and measured again on the day's counters.
    const std::string saved = Saved();
    // More than the 5 kills asked for: the progress shown after the restart is held at 5/5 and
    // doesn't run on to 7/5.
    Today().SetKillsCount(7);
    RestartGame();
    EXPECT_THAT(Missions(),
        ElementsAre("DailyLogin 1/1 done", "BreakObjects 0/50", "KillEnemies 5/5 done", "CompleteExpeditions 0/1"));
    // Gives the restarted model a frame in which it could save; rewards drawn anew would then show
    // as a different text.
    RunFrames(1);
    EXPECT_EQ(Saved(), saved);
}

TEST_F(DailyMissionsModelTest, AClaimPaysItsRewardsWithPassTokensAndHandsOverToTheNextStep)
{
    StartIn(FarmIndex);
    // Enough for the steps of 50 and 200 but not for 500, so claiming the first step hands over to
    // one that is complete already.
    Today().SetDestroyedObjectsCount(230);
    const Ref<DailyMission> first = Mission(BreakObjects);
    std::vector<std::string> events;
    Model().MissionReplaced.Subscribe(&_owner, [&](IDailyMission& previous, IDailyMission& next) {
        events.push_back(
            fmt::format("replaced {} by {}", previous.Progress().requirement, next.Progress().requirement));
    });
    Model().MissionCompleted.Subscribe(&_owner,
        [&](IDailyMission& mission) { events.push_back(fmt::format("completed {}", mission.Progress().requirement)); });
    Model().MissionRemoved.Subscribe(&_owner,
        [&](IDailyMission& mission) { events.push_back(fmt::format("removed {}", mission.Progress().requirement)); });
    WatchMovements();

    ASSERT_TRUE(first->TryClaim());
    // The order matters to listeners: the next step is announced as the replacement first and as
    // completed afterwards.
    EXPECT_THAT(events, ElementsAre("replaced 50 by 200", "completed 200"));
    // Step 1 of the farm's ladder pays 20 deputy stars, and so 20 pass tokens.
    EXPECT_THAT(_movements, Contains("DailyMissionsToken 20 DailyMissionsReward"));
    EXPECT_THAT(_movements, Contains("BattlePassToken 20 DailyMissionsReward"));
    EXPECT_EQ(Held(ItemId::BattlePassToken), 20);
    // The claimed mission is still whole for whoever holds it, and pays no more.
    EXPECT_TRUE(first->IsClaimed());
    EXPECT_EQ(first->Rewards().size(), 3u);
    // The handle still points to the old step after the replacement. A second claim through it
    // must fail, and the token amount below must not move.
    EXPECT_FALSE(first->TryClaim());
    EXPECT_EQ(Held(ItemId::BattlePassToken), 20);
    EXPECT_THAT(Missions(), Contains("BreakObjects 200/200 done"));

    // The ladder's last step leaves the list, and so does a single-step ladder.
    Today().SetDestroyedObjectsCount(600);
    // The two equal lines claim different missions, since each looks up the list anew: the first
    // takes the step of 200, the second the step of 500 that replaced it.
    ASSERT_TRUE(Mission(BreakObjects)->TryClaim());
    ASSERT_TRUE(Mission(BreakObjects)->TryClaim());
    ASSERT_TRUE(Mission(DailyLogin)->TryClaim());
    // The last step of a ladder raises no replacement, just the removal. "removed 1" is the login
    // mission with its requirement of 1.
    EXPECT_THAT(events,
        ElementsAre(
            "replaced 50 by 200", "completed 200", "replaced 200 by 500", "completed 500", "removed 500", "removed 1"));
    EXPECT_THAT(Missions(), ElementsAre("KillEnemies 0/5", "CompleteExpeditions 0/1"));
    // A mission that is not complete pays nothing.
    EXPECT_FALSE(Mission(KillEnemies)->TryClaim());
}

TEST_F(DailyMissionsModelTest, DeputyStarsThatCrossMilestonesPayEachOnce)
{
    StartIn(FarmIndex);
    WatchMovements();
    // The amount held goes 30, 90, 40, 70. The first gift stays below the milestone of 40, and the
    // second passes 40 and 80 in one step, which must pay both.
    Give(ItemId::DailyMissionsToken, 30);
    Give(ItemId::DailyMissionsToken, 60);
    Inventory().Remove(ItemId::DailyMissionsToken, 50, ResourceMovementSource::Debug);
    Give(ItemId::DailyMissionsToken, 30);
    std::vector<std::string> paid;
    for (const std::string& movement : _movements) {
        // A movement reads as item, amount and source. The gifts and the removal are recorded too,
        // so the source picks out the milestone payments and the text up to the first space is the
        // item.
        if (movement.ends_with("DailyMissionMilestoneReward")) {
            paid.push_back(movement.substr(0, movement.find(' ')));
        }
    }
    // 40 and 80 pay coins with a draft and coins with gems; falling back under 80 and climbing again pays nothing.
    EXPECT_THAT(paid, ElementsAre("Coins", testing::_, "Coins", "Gems"));
}

TEST_F(DailyMissionsModelTest, ASavedStepThatTheSettingsLackIsLoggedAndLeftOut)
{
    // The first run leaves the other saved keys, the reset time among them, as the model writes
    // them. The two lists are replaced after EndGame, when no running game can write over them.
    StartIn(FarmIndex);
    RunFrames(1);
    EndGame();
    // Step 9 lies beyond the ladder and type 99 is unknown, while the third entry is a valid
    // second step of KillEnemies. One bad entry must not take the good one with it.
    Store().SetString("CurrentDailyMissions",
        R"({"_missions":[{"_scene":3,"_missionType":4,"_missionIndex":9,"_rewards":[]},)"
        R"({"_scene":3,"_missionType":99,"_missionIndex":0,"_rewards":[]},)"
        R"({"_scene":3,"_missionType":6,"_missionIndex":1,"_rewards":[{"_rewardId":2,"_items":[{"_id":400,"_amount":40}]}]}]})");
    // With seven milestones the indices run from 0 to 6, so 7 is the first that doesn't exist.
    Store().SetString("CurrentDailyMissionsMilestones", R"({"_milestones":[{"_milestoneIndex":7,"_rewards":[]}]})");
    StartGame();
    // The three numbers of a mission are its scene, type and step, in the order of the saved
    // fields.
    EXPECT_THAT(TakeErrors(),
        ElementsAre("There are no settings found for daily mission 3 4 9.",
            "There are no settings found for daily mission 3 99 0.",
            "There are no settings found for daily missions milestone 7."));
    EXPECT_THAT(Missions(), ElementsAre("KillEnemies 0/20"));
    // The pass tokens follow the saved reward of 40 stars, so they come from the save and not from
    // a new draw.
    EXPECT_EQ(Mission(KillEnemies)->BattlePassTokens().GetItems(), (ItemAmounts{{ItemId::BattlePassToken, 40}}));
    // A list of missions without milestones gets them afresh.
    EXPECT_EQ(Model().Milestones().size(), 7u);
}

TEST_F(DailyMissionsModelTest, TheDailyResetBuildsAllAnewAndTakesTheStarsWhereMissionsExist)
{
    StartIn(FarmIndex);
    // Worked out before the clock moves; afterwards the same call would give the day after.
    const std::string tomorrow = NextReset(1);
    Give(ItemId::DailyMissionsToken, 50);
    // Claiming takes the login mission off the list, so the four missions after the reset show
    // that the list was built anew.
    ASSERT_TRUE(Mission(DailyLogin)->TryClaim());
    int rebuilds = 0;
    Model().AllMissionsUpdated.Subscribe(&_owner, [&] { ++rebuilds; });
    MoveClock(86'400);
    // The game notices the new day while it runs, within the little more than a second played
    // here.
    RunSeconds(1.1f);
    // The rebuild is announced once as a whole.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Held(ItemId::DailyMissionsToken), 0);
    EXPECT_EQ(Model().Missions().size(), 4u);
    EXPECT_EQ(Store().GetString("NextDailyMissionResetTime"), tomorrow);
    EndGame();

    // Back in the town before the farm, yesterday's missions stay and measure the new day.
    Store().SetInt("CurrentSceneIndex", MinersTownIndex);
    StartGame();
    // Kills of the day that is about to end. The mission shows 0/5 after the reset, because it
    // measures the new day's counters.
    Today().SetKillsCount(3);
    MoveClock(86'400);
    RunSeconds(1.1f);
    EXPECT_THAT(Missions(),
        ElementsAre("DailyLogin 1/1 done", "BreakObjects 0/50", "KillEnemies 0/5", "CompleteExpeditions 0/1"));
    // Where no missions are offered the saved reset time isn't moved on.
    EXPECT_EQ(Store().GetString("NextDailyMissionResetTime"), tomorrow);
}

}
