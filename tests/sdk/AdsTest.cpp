/*
 * Drives scripted ads through the SDK and checks when they are allowed, what the game is told and
 * which events and revenue reports go out. The fixture starts a run from a configuration, then
 * uses the fake mediation in _ads to decide how a load or a showing ends. Each start installs a
 * new _ads, so a test sets failsToLoad or revenue after starting. Rewards collect in _results in
 * the order in which their callbacks arrive.
 */
#include "SdkTest.h"

class AdsTest : public SdkTest {
protected:
    /// With interstitials and the banner switched on, and the first ads loaded.
    void StartWithAds(std::string_view overrides = "{}")
    {
        Json config = Json::Parse(R"({"ad_config": {"disable_interstitial": false, "disable_banner": false}})").value();
        // The overrides are merged last, so a test can switch interstitials off again with its own
        // disable_interstitial.
        config.Merge(Json::Parse(overrides).value());
        Start(config.ToString());
        RunFrames(4);
    }

    /// Shows and closes the next interstitial, and returns the whole seconds of game time that it took to be allowed.
    int SecondsToNextInterstitial()
    {
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([] { return InterstitialAvailable("int_a"); }, 100.0f));
        EXPECT_TRUE(ShowInterstitial("int_a"));
        _ads->Close(AdFormat::Interstitial);
        // Availability is checked frame by frame and so comes slightly off the whole second;
        // rounding lets the tests compare exact pauses.
        return RoundToInt(Time::Now() - start);
    }

    void ShowVideo()
    {
        ShowRewarded("rew_a", [this](bool wasWatched) { _results.push_back(wasWatched); });
    }

    void WaitForVideo()
    {
        ASSERT_TRUE(RunUntil([] { return RewardedAvailable("rew_a"); }, 40.0f));
    }

    std::vector<bool> _results;
};

TEST_F(AdsTest, InterstitialsKeepTheirPauses)
{
    const char* config = R"({"ad_config": {"after_first_start": 60, "between_interstitial_array": [20, 40]}})";
    StartWithAds(config);
    // The first pause is after_first_start, the next two come from the array, and once its two
    // entries are used up the pause is 35, which this configuration does not set.
    for (const int pause : {60, 20, 40, 35}) {
        EXPECT_EQ(SecondsToNextInterstitial(), pause);
    }
    ShowVideo();
    _ads->WatchToTheEnd();
    EXPECT_EQ(SecondsToNextInterstitial(), 45);

    StartWithAds(config);
    Time::SetScale(0.0f);
    RunSeconds(40.0f);
    Time::SetScale(1.0f);
    // A second run on the same data folder is no first start, so the 60 does not apply. The frozen
    // 40 seconds must not count either: a pause of 30 that included them would already be over.
    EXPECT_EQ(SecondsToNextInterstitial(), 30);
}

TEST_F(AdsTest, ARefusedInterstitialCallsBackAtOnce)
{
    // Timing, the ad_config switch and the placement list refuse without an int_nofill event; the
    // last two rows each log one. Start clears the log, so the counts belong to a single row.
    const struct {
        const char* config;
        std::size_t noFillEvents;
    } cases[] = {
        {R"({"ad_config": {"after_start": 5}})", 0},
        {R"({"ad_config": {"after_start": 0, "disable_interstitial": true}})", 0},
        {R"({"ad_config": {"after_start": 0}, "ads_placements": [{"placement": "int_placement_empty", "status": "ON"}]})",
            0},
        {R"({"ad_config": {"after_start": 0}, "ad_internals": {"interstitial_id": ""}})", 1},
        {R"({"ad_config": {"after_start": 0}, "internals": {"interstitial_enabled": false}})", 1},
    };
    for (const auto& [config, noFillEvents] : cases) {
        SCOPED_TRACE(config);
        StartWithAds(config);
        bool isCalled = false;
        EXPECT_FALSE(InterstitialAvailable(""));
        EXPECT_FALSE(ShowInterstitial("", [&isCalled] { isCalled = true; }));
        // No frame runs between the request and this check, so a refusal that called back a frame
        // later would fail here.
        EXPECT_TRUE(isCalled);
        EXPECT_THAT(AnalyticsLog::Lines("int_nofill"), SizeIs(noFillEvents));
    }
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly)
{
    Start();
    _ads->failsToLoad = true;
    RunSeconds(150.0f);
    _ads->failsToLoad = false;
    WaitForVideo();
    RunSeconds(40.0f);
    ShowVideo();
    _ads->WatchToTheEnd();
    WaitForVideo();

    std::vector<int> times;
    std::ranges::transform(_ads->loadTimes[AdFormat::Rewarded], std::back_inserter(times),
        [](float time) { return static_cast<int>(time); });
    // The pause grows by 5 seconds per failure, from 5 up to 35, and stays there: 105, 140, 175.
    // Loading works again from 150, so the attempt at 175 succeeds. The video is watched 40
    // seconds later, at about 215, and the next load follows after another 35, at 250.
    EXPECT_THAT(times, ElementsAre(0, 5, 15, 30, 50, 75, 105, 140, 175, 250));
    EXPECT_EQ(AnalyticsLog::Contexts("int_not_loaded").at(0),
        R"({"error_info":"No fill","waterfall_info_name":"Main","waterfall_info_latency":12})");
    // The latency is a quoted string in the rewarded event but a plain number in the interstitial
    // one above.
    EXPECT_THAT(AnalyticsLog::Contexts("rew_not_loaded").at(0), HasSubstr(R"("waterfall_info_latency":"12")"));
    EXPECT_EQ(AnalyticsLog::Contexts("waterfall_info_rew_not_loaded").at(0), "[]");
}

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedAndAlwaysAnswers)
{
    Start();
    ShowVideo();
    EXPECT_THAT(_results, ElementsAre(false)) << "Nothing is loaded yet.";

    WaitForVideo();
    ShowVideo();
    // This request comes while the first video is still open. It is answered with false at once,
    // and the end of the video then pays the first request, which gives false, true after the
    // earlier false.
    ShowVideo();
    _ads->WatchToTheEnd();
    EXPECT_THAT(_results, ElementsAre(false, false, true)) << "The second request must not take the first one's place.";

    _results.clear();
    WaitForVideo();
    ShowVideo();
    _ads->Close(AdFormat::Rewarded);
    WaitForVideo();
    ShowVideo();
    _ads->FailToDisplay(AdFormat::Rewarded);
    EXPECT_THAT(_results, ElementsAre(false, false));

    WaitForVideo();
    // A throwing callback must not break the cycle: the engine collects the exception, and the
    // wait at the end shows that another video still gets loaded.
    ShowRewarded("rew_a", [](bool) { throw std::runtime_error("A faulty reward"); });
    _ads->WatchToTheEnd();
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    WaitForVideo();
}

TEST_F(AdsTest, NoAdsStopsInterstitialsAndTheBannerButNotVideos)
{
    const char* config = R"({"ad_config": {"after_start": 0}})";
    StartWithAds(config);
    ShowBanner();
    EXPECT_FALSE(_ads->isBannerVisible);
    RunSeconds(5.0f);
    EXPECT_TRUE(_ads->isBannerVisible);

    NoAds();
    EXPECT_FALSE(_ads->isBannerVisible || InterstitialAvailable("int_a"));
    StartWithAds(config);
    // The purchase outlasts the restart, so this request shows nothing yet. It is remembered,
    // though: after DisableNoAds the banner appears without a second ShowBanner.
    ShowBanner();
    RunSeconds(6.0f);
    EXPECT_FALSE(_ads->isBannerVisible || InterstitialAvailable("int_a"));
    EXPECT_TRUE(RewardedAvailable("rew_a"));

    DisableNoAds();
    RunSeconds(6.0f);
    EXPECT_TRUE(_ads->isBannerVisible && InterstitialAvailable("int_a"));
}

TEST_F(AdsTest, RevenueIsReportedAndSummedOverTenFullScreenAdsAcrossRuns)
{
    StartWithAds();
    _ads->revenue = 0.0025;
    ShowVideo();
    _ads->Pay(AdFormat::Rewarded);
    const Json paid = AnalyticsLog::Last("rew_paid");
    // The context is JSON kept as text, so its member order counts. The revenue of 0.0025 appears
    // in it as the string "250", a hundred thousand times as much, while the event's own revenue
    // member stays 0.0025.
    EXPECT_EQ(paid["context"].AsString(),
        R"({"placement":"rew_a","network":"Acme","ad_unit_identifier":"unit","network_placement":"slot",)"
        R"("creative_identifier":"a \"quoted\" one","ad_info_placement":"rew_a","revenue_cpm":"250"})");
    EXPECT_EQ(paid["revenue"].AsDouble(), 0.0025);
    EXPECT_EQ(_attribution->revenue.at(0).adImpressionsCount, std::nullopt);

    StartWithAds();
    RunSeconds(5.0f);
    _ads->revenue = 1.0;
    for (int ad = 0; ad < 9; ++ad) {
        _ads->Pay(AdFormat::Banner);
        _ads->Pay(AdFormat::Interstitial);
    }
    // One rewarded ad from the first run and nine interstitials make ten, worth 0.0025 + 9 =
    // 9.0025. The nine banners are left out of this sum, yet attribution hears of all 18 payments
    // of this run.
    EXPECT_THAT(_native->calls, ElementsAre(HasSubstr(R"(AdsShown10 {"RevenueAdsShown10":9.002)")));
    // The default of -1 tells a counter that was reset to 0 from one that was never stored.
    EXPECT_EQ(Store().GetInt("plexora_revenue10x_count", -1), 0);
    EXPECT_THAT(_attribution->revenue, SizeIs(18));
}

TEST_F(AdsTest, AFailedBidIsReportedAndLoadingGoesOn)
{
    StartWithAds(R"({"ad_internals": {"bidding_app_id": "app", "bidding_rewarded_id": "slot"}})");
    WaitForVideo();
    EXPECT_THAT(_ads->extraParameters, ElementsAre("bidding_error"));
    EXPECT_THAT(AnalyticsLog::Lines("bidding_init"), SizeIs(1));
    EXPECT_THAT(AnalyticsLog::Contexts("bidding_rew_error"), ElementsAre("1: No bids on this platform"));
}
