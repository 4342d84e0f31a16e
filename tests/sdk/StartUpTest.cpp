/*
 * Checks what a start does without a server and what it keeps from earlier runs: the installation,
 * renamed keys, the mirror file and the session. Most tests start twice on one data folder and
 * change the version, the store or a file in between.
 */
#include "SdkTest.h"

using StartUpTest = SdkTest;

TEST_F(StartUpTest, OfflineItEndsAtOnceOnThePackagedConfigurationAndOnlyOnce)
{
    Start(R"({"game_config": {"energy": 45}})");
    Init("game", Ref<IRemoteGameConfig>(_game.Get()));

    EXPECT_EQ(_game->energy, 45);
    // Not a single frame has run, so without a server the start finishes inside Init. The second
    // Init must add no further events.
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_THAT(AnalyticsLog::Names(), ElementsAre("app_start", "app_store", "fcm_token", "ads_timing_config"));
    EXPECT_THAT(AnalyticsLog::Contexts("app_start"), ElementsAre("14072025; Load time: 0ms"));
    // The default of true makes a missing member fail the check too.
    EXPECT_FALSE(AnalyticsLog::Last("app_store")["batch_mode"].AsBool(true));
    EXPECT_EQ(GetServerTime(), -1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartUpTest, KeepsTheInstallationThroughAnUpdate)
{
    Start();
    const PlexoraInfo first = Info();
    // Lets the clock move on, so an install time written anew by the second start would differ.
    RunSeconds(3.0f);
    _options.version = "2.1";
    Start();

    EXPECT_EQ(Info().gameStartCount, 2);
    EXPECT_EQ(Info().firstGameInstallTime, first.firstGameInstallTime);
    const Json event = AnalyticsLog::Last("app_start");
    EXPECT_EQ(event["app_ver"].AsString(), "2.1");
    EXPECT_EQ(event["init_app_ver"].AsString(), "2.0");
}

TEST_F(StartUpTest, MovesTheKeysOfOlderVersions)
{
    Store().SetString("first_game_install_version", "0.9");
    Store().SetInt("first_game_install_time", 77);
    Store().Flush();
    Start();

    EXPECT_EQ(Info().firstGameInstallAppVersion, "0.9");
    EXPECT_EQ(Info().firstGameInstallTime, 77);
    // The old keys must be gone, not just copied.
    EXPECT_FALSE(Store().HasKey("first_game_install_version") || Store().HasKey("first_game_install_time"));
}

TEST_F(StartUpTest, TheMirrorFileRestoresOnlyAnEmptiedStore)
{
    Start();
    const std::string deviceId = Info().deviceId;
    LevelStart(7);
    NoAds();
    Store().DeleteAll();
    Store().Flush();
    // With another seed a newly made device id would differ, so an equal one must come from the
    // mirror file.
    _options.seed = 2;
    Start();
    EXPECT_EQ(Info().deviceId, deviceId);
    EXPECT_TRUE(Info().noAds);
    EXPECT_EQ(AnalyticsLog::Last("app_start")["level"].AsInteger(), 7);

    // The store is filled again, so the mirror's other id must lose to it. A broken mirror costs
    // one logged error and changes nothing.
    for (const char* mirror : {R"({"deviceId": "another"})", "{broken"}) {
        DataFolder::Write("PlexoraSettings.json", mirror);
        Start();
        EXPECT_EQ(Info().deviceId, deviceId);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error loading settings from JSON: ")));
}

TEST_F(StartUpTest, TwoMinutesAwayOpenANewSession)
{
    Start();
    // The limit itself counts: 119 seconds away keep the session, 120 open a new one with its own
    // app_start.
    for (const auto& [away, isNew] : {std::pair(119, false), std::pair(120, true)}) {
        const std::string session = Info().sessionId;
        AnalyticsLog::Clear();
        Application::Current().SetFocus(false);
        Time::ShiftUtc(away);
        Application::Current().SetFocus(true);

        EXPECT_EQ(Info().sessionId != session, isNew) << away;
        EXPECT_THAT(AnalyticsLog::Contexts("app_start"), SizeIs(isNew ? 1 : 0)) << away;
    }
}
