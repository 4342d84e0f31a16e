/*
 * Checks the analytics records that the SDK writes: their members and order, the limits on their
 * size and number, and the switches that drop them. A test starts a run, calls the SDK as a game
 * would, and reads the log back through AnalyticsLog. Start empties that log, while stored values
 * such as the play time carry over to the next run.
 */
#include "SdkTest.h"

using EventsTest = SdkTest;

TEST_F(EventsTest, TheRecordHasEveryMemberInOrder)
{
    Start();
    LevelStart(3);
    StageStart(3, 2);
    SoftIncome(5, 10, "a \"quoted\" place");

    const Json event = AnalyticsLog::Last("soft_income");
    std::vector<std::string> keys;
    for (const Json::Member& member : event.Members()) {
        keys.push_back(member.key);
    }
    // ElementsAre also checks the order, so adding or moving a member of the record means changing
    // this list.
    EXPECT_THAT(keys,
        ElementsAre("level", "stage", "context", "app_ver", "device", "device_id", "device_idfa", "device_os", "source",
            "campaign", "creative", "tracker", "external_device_id", "source_app_id", "placement", "ad_network",
            "network_placement_id", "init_app_ver", "init_ts", "bundle_id", "sdk_version", "play_time", "revenue",
            "install_store", "batch_mode"));
    EXPECT_EQ(event["level"].AsInteger(), 3);
    EXPECT_EQ(event["stage"].AsInteger(), 2);
    EXPECT_EQ(event["context"].AsString(), R"({"amount":5,"total":10,"place":"a \"quoted\" place"})");

    RunSeconds(2.5f);
    LogGameLoadTime();
    LogGameLoadTime();
    // The second call adds nothing, and the 2.5 seconds are cut to "2", not rounded up.
    EXPECT_THAT(AnalyticsLog::Contexts("game_start"), ElementsAre(R"({"load_time": "2","session_nr": "1"})"));
}

TEST_F(EventsTest, ALongContextIsCutBetweenCharacters)
{
    Start();
    // In UTF-8 the last letter takes two bytes, so this text has 10,000 characters in 10,001 bytes
    // and must pass whole. One more such letter makes 10,001 characters, and the cut must leave
    // the kept letter intact.
    const std::string longest = std::string(9'999, 'a') + "é";
    SendEvent("long", longest);
    SendEvent("long", longest + "é");
    EXPECT_THAT(
        AnalyticsLog::Contexts("long"), ElementsAre(longest, longest + " [Max context length 10000 chars reached]"));
}

TEST_F(EventsTest, RemoteSwitchesDropTheGamesEventsOrAll)
{
    for (const auto& [name, levelEvents] :
        {std::pair("events_disable_custom", 1u), std::pair("events_disable_all", 0u)}) {
        Start(Json().Set("internals", Json().Set(name, true)).ToString());
        SendEvent("custom", "");
        LevelStart(1);
        EXPECT_THAT(AnalyticsLog::Lines("custom"), IsEmpty()) << name;
        EXPECT_THAT(AnalyticsLog::Lines("level_start"), SizeIs(levelEvents)) << name;
    }
}

TEST_F(EventsTest, BeforeStartUpOnlyTheWaitingKindSurvives)
{
    SendEvent("lost", "");
    NoAds();
    // Init is called directly because Start would restart the engine and clear the log after the
    // two calls under test.
    Init("game", nullptr);
    RunFrames();
    EXPECT_THAT(AnalyticsLog::Lines("lost"), IsEmpty());
    EXPECT_THAT(AnalyticsLog::Lines("enable_noads"), SizeIs(1));
}

TEST_F(EventsTest, TheFileStaysBounded)
{
    Start();
    // Growing the file to its limit stands in for a long history. The next event must then find
    // itself alone in the file.
    std::filesystem::resize_file(DataFolder::PathOf("analytics.jsonl"), DesktopNative::MaxEventFileBytes);
    SendEvent("next", "");
    EXPECT_THAT(AnalyticsLog::Names(), ElementsAre("next"));
}

TEST_F(EventsTest, PingsCarryTheFrameRatesOfTheStretchThatTheyClose)
{
    Start();
    Time::SetScale(0.0f);
    RunSeconds(22.5f);
    LevelStart(4);
    RunSeconds(3.0f);
    LevelComplete(4);
    RunSeconds(1.0f);

    std::vector<std::pair<std::int64_t, std::size_t>> levelsAndSamples;
    for (const Json& ping : AnalyticsLog::Lines("ping")) {
        const Json samples = Json::Parse(ping["fps"].AsString()).value();
        EXPECT_NEAR(samples[0].AsDouble(), 60, 1);
        levelsAndSamples.emplace_back(ping["event"]["level"].AsInteger(), samples.Items().size());
    }
    // LevelStart closes the second stretch, so that ping still carries level 0; the one closed by
    // LevelComplete carries level 4. The last second has no ping yet. Samples near 60 at a time
    // scale of 0 show that frame rates are not measured in game time.
    EXPECT_THAT(levelsAndSamples, ElementsAre(testing::Pair(0, 19), testing::Pair(0, 3), testing::Pair(4, 2)));

    Start();
    // 22.5 + 3 + 1 = 26.5 seconds of play, cut to 26, kept for the next run and counted although
    // game time stood still.
    EXPECT_EQ(AnalyticsLog::Last("app_start")["play_time"].AsInteger(), 26);
}

TEST_F(EventsTest, RepeatedExceptionsAreReportedOnceEveryFiveSeconds)
{
    Start();
    const auto provoke = [this](std::string message) {
        CallNextFrame(&_owner, [message] { throw std::runtime_error(message); });
        RunFrames();
    };
    RunSeconds(5.5f);
    provoke("first");
    EXPECT_THAT(AnalyticsLog::Contexts("engine_exception"), ElementsAre(HasSubstr("first")));

    for (int repeat = 0; repeat < 100; ++repeat) {
        provoke("again");
    }
    Log::Error("Only an error");
    RunSeconds(5.0f);
    LogException(std::string(9'500, 'x'), "trace");
    // A hundred repeats leave one record, and the logged error leaves none. The long message is
    // cut from 9,500 to 9,000 characters and its stack trace comes out empty.
    EXPECT_THAT(AnalyticsLog::Contexts("engine_exception"),
        ElementsAre(HasSubstr("first"), HasSubstr("again"),
            fmt::format(R"({{"scene":"","exception":"{}","stackTrace":""}})", std::string(9'000, 'x'))));
    // Reporting is throttled, throwing is not: one "first" and a hundred "again" all reach the
    // engine.
    EXPECT_THAT(TakeExceptions(), SizeIs(101));
    EXPECT_THAT(TakeErrors(), ElementsAre("Only an error"));
}
