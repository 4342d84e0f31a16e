/*
 * Drives the ads, level events and links of the bridge against a scripted mediation, with small
 * content files written for each test. Engine time and session time move separately here:
 * RunSeconds runs the engine, while Play advances the session clock and updates the models by
 * hand. An interstitial is started, played through its countdown and closed through the mediation,
 * and the tests count how often its callback ran.
 */
#include "game/bridges/PlexoraModel.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/widgets/WidgetQuery.h"
#include "framework/reactive/ViewModel.h"
#include "game/boot/GameTypes.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "game/models/PlexoraConfig.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/ads/GameAdButtonViewModel.h"
#include "sdk/Plexora.h"
#include "sdk/PlexoraSetup.h"
#include "support/AnalyticsLog.h"
#include "support/EngineTest.h"
#include "support/ScriptedAdMediation.h"

using namespace Dustreach;
using Plexora::AdFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The bridge over a story of three tasks a scene, with the test in the place of the gameplay session.
class PlexoraModelTest : public EngineTest {
protected:
    static constexpr AdPlacement Video = AdPlacement::rew_GetToolBooster;

    void SetUp() override
    {
        const Json task = Json().Set("name", "Errand").Set("description", "Run an errand");
        Json scenes;
        for (const Scene scene : EnumValues<Scene>()) {
            scenes.Set(EnumName(scene), Json().Add(task).Add(task).Add(task));
        }
        // Every scene gets the same three tasks, so a task is told apart by its scene and its
        // index from 0 to 2, not by its name.
        WriteContent("settings/tasks.json", Json().Set("scenes", scenes).ToString());
        WriteContent("settings/global-progress.json",
            R"({"scenesSequence": ["PrisonScene", "MinersTownScene", "FarmScene", "NativeScene"]})");
        // Only the support form has a link; the last test relies on the others being absent.
        DataFolder::Write("services.json", R"({"links": {"supportForm": "https://example.org/?id="}})");

        RegisterGameTypes();
        _ads = Make<ScriptedAdMediation>();
        Plexora::PlexoraSetup::Current().mediation = _ads;
        Plexora::OverrideConfig(Json::Parse(R"({"ad_config": {"after_start": 0, "between_interstitial": 0,
            "disable_interstitial": false, "disable_banner": false}})")
                                    .value());
        // The mediation and the overridden config are in place before this and before the model is
        // made.
        PlexoraConfig::Init();

        _settings = Make<SettingsModel>(_local.emplace());
        StartRoutine(&_owner, _settings->Load());
        _time = Make<TimeModel>();
        _model = Make<PlexoraModel>(*_settings, Asset<Template>::Load("ui/root")->Instantiate<UIModel>(), *_time);
        // Until the banner exists.
        RunSeconds(6.0f);
    }

    // Gives null without an index, which stands for a scene with no current task. The task belongs
    // to _local, and an index beyond 2 throws.
    [[nodiscard]] const TaskSettings* TaskAt(Scene scene, std::optional<int> index) const
    {
        return index ? _local->Tasks().Get(scene)->at(*index).Get() : nullptr;
    }

    // Returns whether a countdown began. The callback is tied to the session passed in, and
    // _endings counts the times it ran.
    bool TryInterstitial(Object& session, Scene scene = Scene::FarmScene, std::optional<int> task = {})
    {
        return _model->TryShowInterstitial(
            AdPlacement::int_Gameplay, scene, TaskAt(scene, task), &session, [this] { ++_endings; });
    }

    // The clock moves first, so that both updates see the new session time. The frames afterwards
    // let widgets and callbacks catch up.
    void Play(float seconds)
    {
        SessionClock::Advance(seconds);
        _time->Update();
        _model->Update();
        RunFrames(3);
    }

    // Optional, so that the collection is built in SetUp once its files are written; a plain
    // member would be built with the fixture, too early.
    std::optional<ScriptableSettingsCollection> _local;
    Ref<SettingsModel> _settings;
    Ref<TimeModel> _time;
    Ref<PlexoraModel> _model;
    Ref<ScriptedAdMediation> _ads;
    int _endings = 0;
};

TEST_F(PlexoraModelTest, AnInterstitialFollowsItsCountdownInSessionTime)
{
    ASSERT_TRUE(TryInterstitial(_owner));
    // A second request is refused while the first is still counting down.
    EXPECT_FALSE(TryInterstitial(_owner));
    // Ten seconds of engine time leave the countdown alone. Only the two Plays count: after 1.5
    // seconds the label reads 2s, and at 3 seconds the ad is shown.
    RunSeconds(10.0f);
    Play(1.5f);
    EXPECT_THAT(WidgetQuery::VisibleTexts(), Contains("2s"));
    EXPECT_THAT(_ads->shownPlacements, IsEmpty());

    Play(1.5f);
    EXPECT_THAT(_ads->shownPlacements, ElementsAre("int_Gameplay"));
    EXPECT_THAT(WidgetQuery::VisibleTexts(), Contains("0s"));
    // The callback waits for the ad to close, not for the countdown to end.
    EXPECT_EQ(_endings, 0);

    _ads->Close(AdFormat::Interstitial);
    RunFrames(3);
    EXPECT_EQ(_endings, 1);
    EXPECT_THAT(WidgetQuery::VisibleTexts(), IsEmpty());
}

TEST_F(PlexoraModelTest, ACountdownEndsWellWhenItsSessionOrItsAdHasGone)
{
    const Ref<Object> session = Make<Object>();
    ASSERT_TRUE(TryInterstitial(*session));
    // The session goes in the middle of the countdown. Its callback must then never run, even when
    // the ad closes.
    session->Destroy();
    Play(3.0f);
    _ads->Close(AdFormat::Interstitial);
    EXPECT_EQ(_endings, 0);

    RunSeconds(46.0f);
    ASSERT_TRUE(TryInterstitial(_owner));
    // Buying the ads away in the middle of a countdown shows no further ad, yet the callback still
    // runs, without any Close, so a living session is not left waiting.
    _model->SetNoAdsPurchased();
    Play(3.0f);
    EXPECT_EQ(_endings, 1);
    EXPECT_THAT(_ads->shownPlacements, SizeIs(1));
    EXPECT_FALSE(_model->IsInterstitialInProgress());
}

TEST_F(PlexoraModelTest, AdsWaitUntilTheStoryHasComeFarEnough)
{
    // The third task of MinersTownScene, index 2, is where both kinds of ad begin. With no task,
    // that scene already allows interstitials but no banner. The rows share one model and run in
    // order, so those without a banner stand before the two that show it.
    const struct {
        Scene scene;
        std::optional<int> task;
        bool interstitial;
        bool banner;
    } cases[] = {
        {Scene::PrisonScene, 2, false, false},
        {Scene::AlienMinesScene, {}, false, false},
        {Scene::MinersTownScene, 1, false, false},
        {Scene::MinersTownScene, {}, true, false},
        {Scene::FarmExpedition1, {}, true, false},
        {Scene::FarmExpedition1, 1, false, false},
        {Scene::MinersTownScene, 2, true, true},
        {Scene::FarmScene, 0, true, true},
    };
    for (const auto& [scene, task, interstitial, banner] : cases) {
        SCOPED_TRACE(fmt::format("{}, task {}", scene, task.value_or(-1)));
        _model->TryShowBanner(scene, TaskAt(scene, task));
        EXPECT_EQ(_ads->isBannerVisible, banner);
        EXPECT_EQ(TryInterstitial(_owner, scene, task), interstitial);
        // An interstitial that began has to be played out and closed, or the next row would be
        // refused for one still in progress.
        if (interstitial) {
            Play(3.0f);
            _ads->Close(AdFormat::Interstitial);
            RunSeconds(46.0f);
        }
    }
    // Two rows ask for the banner successfully, but its start is reported once.
    EXPECT_THAT(AnalyticsLog::Lines("banner_start"), SizeIs(1));

    // Only changes reach the mediation: refreshing is on to begin with, so the first true and the
    // repeated false are dropped.
    for (const bool enable : {true, false, false, true}) {
        _model->EnableAdBannerAutoRefresh(enable);
    }
    EXPECT_THAT(_ads->autoRefreshCalls, ElementsAre(false, true));
}

TEST_F(PlexoraModelTest, AVideoPaysAfterItsWindowHasClosed)
{
    std::vector<bool> availability;
    _model->RewardedAdHasBecameAvailable.Subscribe(&_owner, [&availability](AdPlacement placement, bool isAvailable) {
        if (placement == Video) {
            availability.push_back(isAvailable);
        }
    });
    // Updates the model without moving session time, so that the video's availability is reported
    // before it is asked for.
    Play(0.0f);

    std::vector<std::string> results;
    Ref<ViewModel> window = Make<ViewModel>();
    _model->ShowRewardedVideo(
        Video, window.Get(), [&results](bool wasWatched) { results.push_back(fmt::format("first {}", wasWatched)); });
    // Asked for while the first video is still in progress, this one is answered with false, and
    // that answer comes before the first one's result.
    _model->ShowRewardedVideo(
        Video, &_owner, [&results](bool wasWatched) { results.push_back(fmt::format("second {}", wasWatched)); });
    // The window that asked is disposed of before the video ends, and its callback must still pay.
    // The exchange empties the variable, so the test keeps no reference to the window afterwards.
    std::exchange(window, nullptr)->Dispose();
    RunFrames();
    _ads->WatchToTheEnd();
    RunFrames(3);
    Play(1.0f);

    EXPECT_THAT(results, ElementsAre("second false", "first true"));
    // The video is available, then taken while it shows, then available again.
    EXPECT_THAT(availability, ElementsAre(true, false, true));
}

TEST_F(PlexoraModelTest, LevelsCountTheStorysTasksFromOne)
{
    _model->SendTaskStartedEvent(*TaskAt(Scene::MinersTownScene, 1));
    _model->SendTaskCompletedEvent(*TaskAt(Scene::FarmExpedition1, 0));

    // PrisonScene comes first in the sequence with three tasks, so index 1 of MinersTownScene is
    // level 3 + 1 + 1 = 5.
    EXPECT_EQ(AnalyticsLog::Last("level_start")["level"].AsInteger(), 5);
    // FarmExpedition1 is not in the story's sequence, so its task has no level: no event is sent
    // and an error is logged instead.
    EXPECT_THAT(AnalyticsLog::Lines("level_complete"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Analytics id for task Errand not found."));
}

TEST_F(PlexoraModelTest, ALinkOpensOrSaysThatItIsNotSet)
{
    _model->ShowSupportPage();
    const std::string support = Device::LastOpenedUrl();
    // Checks only the beginning, as more parameters follow the device's id.
    EXPECT_THAT(support,
        testing::StartsWith(
            fmt::format("https://example.org/?id={}&tf_25544940572689=1.1.0&", Plexora::Info().deviceId)));

    // Neither of these two has a link in services.json, so the last opened address must stay the
    // support page's and a toast must say why.
    _model->ShowDiscordPage();
    Make<GameAdButtonViewModel>(GameAdType::Marrowcap, *_settings)->HandleButtonClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Device::LastOpenedUrl(), support);
    EXPECT_THAT(WidgetQuery::VisibleTexts(), Contains("This link is not set up"));
}
