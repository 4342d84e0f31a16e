/*
 * Checks how a run gets its configuration and what the remote settings then control. A loopback
 * server plays the configuration host: the first step names an address, the second delivers the
 * configuration, which is cached for runs that cannot reach it. Cache and settings live in the
 * data folder and outlast Start, so many tests start several runs in a row. Attribution data
 * arrives later, raised by hand through the recording service.
 */
#include "SdkTest.h"

#include "engine/render/Bitmap.h"
#include "sdk/PlexoraManager.h"

class RemoteConfigTest : public SdkTest {
protected:
    static constexpr const char* Cache = "GameConfig_game_2.0";

    static const PlexoraAdsConfig& AdsConfig() { return PlexoraManager::Instance().RemoteConfig().AdsConfig(); }

    void Attribute(const AttributionData& data)
    {
        // The SDK asks some seconds into a run, and the answers are raised after that question.
        // The count begins at 0 with each Start, so this works once per run.
        ASSERT_TRUE(RunUntil([this] { return _attribution->questions == 1; }, 5.5f));
        // The identifier goes first because the conversion data sent for the attribution includes
        // it as "adid".
        _attribution->DeviceIdReceived.Raise("ext-1");
        _attribution->AttributionReceived.Raise(data);
    }

    /// Twice what a configuration may take, in one array.
    static std::string HugeConfig()
    {
        // Digits and commas alternate and the text ends in a comma, so the "1]" added below keeps
        // it valid JSON. Size alone is then the reason to refuse it.
        std::string numbers(2 * 1024 * 1024, '1');
        for (std::size_t comma = 1; comma < numbers.size(); comma += 2) {
            numbers[comma] = ',';
        }
        return R"({"game_config": {"energy": [)" + numbers + "1]}}";
    }

    LoopbackServer _server;
};

TEST_F(RemoteConfigTest, TwoStepsChangeTheGameAndServeLaterRunsOffline)
{
    const std::string config = R"({"version": "9.9", "game_config": {"energy": 45, "coins": "many", "unknown": 1}})";
    Serve(_server, config);
    // A cache of another version, which the start must delete. Its name also ends in "2.0", so
    // comparing just the ending would wrongly spare it.
    DataFolder::Write("GameConfig_game_12.0", "{}");
    Store().SetString("plexora_deviceId", "a b&c");
    Store().Flush();
    Start();

    EXPECT_EQ(_game->energy, 45);
    // A value of the wrong type leaves the default of 5 in place and does not spoil the energy
    // beside it.
    EXPECT_EQ(_game->coins, 5);
    EXPECT_EQ(Info().gameVersion, "9.9");
    EXPECT_EQ(Info().country, "Peru");
    const auto requests = _server.Requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0].target, HasSubstr("&device_id=a%20b%26c&bundle_id="));
    EXPECT_EQ(requests[0].authorization, "Bearer token");
    // The token goes to the configuration host alone, not to the address that the first step
    // names.
    EXPECT_EQ(requests[1].authorization, "");
    EXPECT_EQ(DataFolder::Read(Cache), config);
    EXPECT_FALSE(DataFolder::Read("GameConfig_game_12.0"));

    // Without a publisher entry this run has no server. The energy comes from the cache, but the
    // version is the application's own 2.0 again, not the cached 9.9.
    DataFolder::Write("services.json", "{}");
    Start();
    EXPECT_EQ(_game->energy, 45);
    EXPECT_EQ(Info().gameVersion, "2.0");
}

TEST_F(RemoteConfigTest, NoServerCanStopTheStartOrSpoilTheCache)
{
    const std::string cached = R"({"game_config": {"energy": 45}})";
    DataFolder::Write(Cache, cached);
    const std::pair<const char*, std::function<void(const std::string&)>> faults[] = {
        {"hangs", [&](const std::string& path) { _server.Hang(path); }},
        {"floods", [&](const std::string& path) { _server.Flood(path); }},
        {"circles", [&](const std::string& path) { _server.Redirect(path, path); }},
        {"fails", [&](const std::string& path) { _server.Answer(path, "{}", 503); }},
        {"says nothing", [&](const std::string& path) { _server.Answer(path, ""); }},
        {"says null", [&](const std::string& path) { _server.Answer(path, "null"); }},
        {"says garbage", [&](const std::string& path) { _server.Answer(path, "<html>\xFF"); }},
        {"nests", [&](const std::string& path) { _server.Answer(path, std::string(500'000, '[')); }},
        {"swells", [&](const std::string& path) { _server.Answer(path, HugeConfig()); }},
        {"names no address", [&](const std::string&) { _server.Answer(FirstStepPath, "{}"); }},
        {"names a file",
            [&](const std::string&) { _server.Answer(FirstStepPath, R"({"url": "file:///etc/hostname"})"); }},
    };
    for (const auto& [what, spoil] : faults) {
        for (const char* step : {FirstStepPath, "/full"}) {
            SCOPED_TRACE(fmt::format("{} {}", step, what));
            // Good answers go back to both paths before one of them is spoiled. The other order
            // would undo the fault.
            Serve(_server, "{}");
            spoil(step);
            Start();

            // 45 can come from the cache alone, as the game's default is 30. The cache must also
            // survive: a bad answer may not overwrite it.
            EXPECT_EQ(_game->energy, 45);
            EXPECT_EQ(DataFolder::Read(Cache), cached);
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Problem with getting")));
        }
    }
}

TEST_F(RemoteConfigTest, ABrokenOrHugeCacheGivesWayToThePackagedConfiguration)
{
    for (const auto& [cache, error] :
        {std::pair<std::string, std::string>(R"({"game_config": {"ener)", "is not a JSON object"),
            {HugeConfig(), "more than the 1048576 that a configuration may take"}}) {
        DataFolder::Write(Cache, cache);
        Start(R"({"game_config": {"energy": 45}})");
        EXPECT_EQ(_game->energy, 45);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
    }
    // Nor is a huge one laid over the packaged configuration.
    std::filesystem::remove(DataFolder::PathOf(Cache));
    Start(HugeConfig());
    // With the cache removed and the packaged configuration refused, what remains is the default
    // of 30 in TestGameConfig.
    EXPECT_EQ(_game->energy, TestGameConfig().energy);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("that a configuration may take")));
}

TEST_F(RemoteConfigTest, ANewCampaignIsStoredReportedAndOverridesTheCountrysTiming)
{
    // A country must match in full but in any case, so "Per" fails, "PERU" fits, and "later" comes
    // too late. For a campaign a part is enough: "RUSH" is found in "gold-rush-3".
    Serve(_server, R"({"game_settings": {"attribution_app_token": "secret"}, "ad_config": {"additional_time_settings": {
        "countries": [{"id": "part", "countries": ["Per"], "after_start": 1},
                      {"id": "andes", "countries": ["PERU"], "after_start": 50, "after_rewarded": 60},
                      {"id": "later", "countries": ["Peru"], "after_start": 2}],
        "campaigns": [{"id": "gold", "campaigns": ["x", "RUSH"], "after_start": 70, "disable_banner": true}]}}})");
    const AttributionData data{.network = "Organic", .campaign = "gold-rush-3", .fbInstallReferrer = "{broken"};
    Start();
    EXPECT_EQ(AdsConfig().afterStart, 50);
    Attribute(data);

    EXPECT_EQ(AdsConfig().afterStart, 70);
    // The campaign is laid over the country's timing: it replaces after_start, 50 by 70, and
    // leaves the country's after_rewarded of 60 alone.
    EXPECT_EQ(AdsConfig().afterRewarded, 60);
    EXPECT_TRUE(AdsConfig().disableBanner);
    EXPECT_THAT(AnalyticsLog::Contexts("ads_timing_config"), ElementsAre("andes", "gold"));
    EXPECT_THAT(
        AnalyticsLog::Contexts("conversion_data"), ElementsAre(HasSubstr(R"({"adid":"ext-1","network":"Organic")")));
    // The event shows that a token was set without writing it to the log.
    EXPECT_THAT(AnalyticsLog::Contexts("attribution_start"), ElementsAre("***"));

    Start();
    Attribute(data);
    EXPECT_EQ(AnalyticsLog::Last("app_start")["source"].AsString(), "Organic");
    EXPECT_THAT(AnalyticsLog::Contexts("conversion_data"), IsEmpty());
    // The same attribution is no longer new in the second run, so it is neither reported again nor
    // allowed to replace the country's 50.
    EXPECT_EQ(AdsConfig().afterStart, 50);

    Start();
    Attribute({.network = "Social", .fbInstallReferrer = R"({"fb_install_referrer_publisher_platform": "unknown"})"});
    // When the referrer can be read, its platform with "fb_" in front is stored instead of the
    // network's name.
    EXPECT_EQ(Store().GetString("plexora_source"), "fb_unknown");
}

TEST_F(RemoteConfigTest, ADictionaryOfConversionDataStoresItsSourceAndCampaign)
{
    Start();
    PlexoraAttribution& attribution = PlexoraManager::Instance().Attribution();
    EXPECT_TRUE(attribution.CheckSource());
    attribution.SendConversionData(Json::Parse(R"({"af_status": "Organic", "campaign": "gold-rush"})").value(), "1st");
    attribution.SendConversionData(
        Json::Parse(R"({"media_source": "ads", "af_status": "Non-organic"})").value(), "2nd");
    RunFrames();

    EXPECT_THAT(AnalyticsLog::Contexts("conversion_data"), ElementsAre("1st", "2nd"));
    EXPECT_EQ(Store().GetString("plexora_source"), "ads");
    // The second dictionary names no campaign, and that must not erase the one stored from the
    // first.
    EXPECT_EQ(Store().GetString("plexora_campaign"), "gold-rush");
    EXPECT_FALSE(attribution.CheckSource());
}

TEST_F(RemoteConfigTest, ACompletedLevelSendsItsFirstWellFormedToken)
{
    // "x:no" has no level number and "3:a:b" has one part too many, so "3:first" is the token for
    // level 3, and "3:second" is not sent as well. The native event belongs to level 4 alone.
    Serve(_server,
        R"({"game_settings": {"level_end_tokens": ["x:no", "3:a:b", "3:first", "3:second"], "native_level_end": 4}})");
    Start();
    for (int level = 0; level <= 5; ++level) {
        LevelComplete(level);
    }
    EXPECT_THAT(_attribution->events, ElementsAre(R"(first {"level":"3"})"));
    EXPECT_THAT(_native->calls, ElementsAre("LevelEnd 4"));
}

TEST_F(RemoteConfigTest, PromoIconsAreFetchedOnceAndStayInTheirFolder)
{
    Bitmap(2, 2).SavePng(DataFolder::PathOf("icon.png"));
    _server.Answer("/icon", DataFolder::Read("icon.png").value());
    _server.Answer("/text", "no picture");
    Json items;
    for (const auto& [appId, path] :
        {std::pair("good", "/icon"), std::pair("bad", "/text"), std::pair("../out", "/icon")}) {
        items.Add(Json().Set("app_id", appId).Set("icon", _server.Url(path)));
    }
    const std::string config = Json().Set("cross_promo", Json().Set("cross_promo", items)).ToString();

    Start();
    EXPECT_EQ(CrossPromoData(), nullptr);
    // The server counts over both runs. The first asks for the good icon and the text, but not for
    // the entry whose id would lead out of the folder. The second finds the good icon on disk and
    // asks for the text again, which makes three.
    for (const std::size_t requests : {2, 3}) {
        Start(config);
        EXPECT_FALSE(CrosspromoAvailable());
        RunUntilInRealTime(CrosspromoAvailable);
        EXPECT_EQ(Bitmap::Load(CrossPromoData()->crossPromo[0].icon).Width(), 2);
        // An answer that is no picture leaves the address in place, whereas the good icon's
        // address has become a loadable file.
        EXPECT_EQ(CrossPromoData()->crossPromo[1].icon, _server.Url("/text"));
        EXPECT_THAT(_server.Requests(), SizeIs(requests));
    }
}

TEST_F(RemoteConfigTest, OnlyLongStretchesWithoutTheServerCountAsOffline)
{
    Serve(_server, R"({"internals": {"offline_time_enabled": true}})");
    const auto spend = [this](float seconds, int status) {
        _server.Answer("/info", R"({"ts_int": 1234})", status);
        RunSeconds(seconds);
    };
    // Offline time left by an earlier run, reported as "72" with its fraction cut off.
    Store().SetString("plexora_offlineTime", "72.5");
    Store().Flush();
    Start();

    spend(2.0f, 200);
    EXPECT_EQ(GetServerTime(), 1234);
    spend(8.0f, 500);
    spend(4.0f, 200);
    spend(8.0f, 500);
    spend(2.0f, 200);
    // The two stretches of 8 seconds are too short to count, and they are not added up to 16
    // either.
    EXPECT_THAT(AnalyticsLog::Contexts("offline_time"), ElementsAre("72"));

    // 202 counts as no answer, although it is a success code. The length found depends on when the
    // server is asked, hence 10 or 11.
    spend(15.0f, 202);
    spend(2.0f, 200);
    EXPECT_THAT(AnalyticsLog::Contexts("offline_time"), ElementsAre("72", testing::AnyOf("10", "11")));
}
