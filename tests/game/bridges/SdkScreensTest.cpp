/*
 * Drives the screens the SDK draws for itself, which are the placeholder video, interstitial,
 * banner and consent popup, by stepping frames and tapping widgets where they appear. Results are
 * read from the visible texts, the callbacks, the last opened address and the analytics log. Every
 * test goes through Start, which registers the game types before Init, and whatever Init should
 * find, such as a services.json or another mediation, is put in place before it.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/boot/GameTypes.h"
#include "sdk/Plexora.h"
#include "sdk/PlexoraSetup.h"
#include "sdk/consent/GdprPopup.h"
#include "support/AnalyticsLog.h"
#include "support/EngineTest.h"
#include "support/ScriptedAdMediation.h"

using namespace Plexora;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

/// What the SDK draws itself. Its templates are made of the game's parts.
class SdkScreensTest : public EngineTest {
protected:
    static void Start(std::string_view config = "{}")
    {
        Dustreach::RegisterGameTypes();
        OverrideConfig(Json::Parse(config).value());
        Init("game", nullptr);
    }

    void Tap(const std::optional<VisibleWidget>& widget)
    {
        // A missing or covered widget fails here, but the assertion leaves only this helper, so
        // the calling test carries on.
        ASSERT_TRUE(widget && !widget->coveredBy);
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::SendPointer(phase, widget->point);
            RunFrames(2);
        }
    }

    void ShowConsent()
    {
        ShowGDPRPopup();
        RunFrames(2);
    }
};

TEST_F(SdkScreensTest, ThePlaceholderVideoPaysOnlyAtItsEndAlsoInAPause)
{
    Start();
    Time::SetScale(0.0f);
    std::vector<bool> results;
    const auto watch = [&](float seconds) {
        // The second showing has to wait until an ad is available again after the first.
        ASSERT_TRUE(RunUntil([] { return RewardedAvailable("rew_a"); }));
        ShowRewarded("rew_a", [&results](bool wasWatched) { results.push_back(wasWatched); });
        RunSeconds(seconds);
    };

    // At 2.8 s the video is still up, so closing it reports false. At 3.1 s it has ended by itself
    // and reports true, although the time scale is 0.
    watch(2.8f);
    EXPECT_THAT(WidgetQuery::VisibleTexts(), Contains("Placeholder Ad"));
    Tap(WidgetQuery::FindByName("Close"));
    watch(3.1f);

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(WidgetQuery::VisibleTexts(), IsEmpty());
    // The fallback of -1 keeps a missing revenue from passing as the expected 0.
    EXPECT_EQ(AnalyticsLog::Last("rew_paid")["revenue"].AsDouble(-1), 0.0);
}

TEST_F(SdkScreensTest, TheInterstitialEndsByItselfAndTheBannerTakesNoTouch)
{
    Start(R"({"ad_config": {"after_start": 0, "disable_interstitial": false, "disable_banner": false}})");
    ShowBanner();
    RunSeconds(6.0f);
    bool isClosed = false;
    // Asserted because a refused interstitial would also leave isClosed false, and the check below
    // would then blame the wrong thing.
    ASSERT_TRUE(ShowInterstitial("int_a", [&isClosed] { isClosed = true; }));
    RunSeconds(2.1f);
    EXPECT_TRUE(isClosed);

    // The interstitial has gone, so the text left is the banner's, and no widget is hit at its
    // point.
    EXPECT_FALSE(WidgetQuery::HitAt(WidgetQuery::FindByText("Placeholder Ad").value().point));
    NoAds();
    RunFrames();
    EXPECT_THAT(WidgetQuery::VisibleTexts(), IsEmpty());
}

TEST_F(SdkScreensTest, EachConsentPopupCanBeLeftAndItsLinksOpened)
{
    DataFolder::Write("services.json", R"({"publisher": {"termsOfUse": "https://example.org/built-in"}})");
    // With no localization the built-in terms link is opened and Draft shows. The second case
    // names both link codes, the policy without a text: the remote terms win and Draft is gone.
    const struct {
        const char* config;
        const char* terms;
        bool isTestVersion;
    } cases[] = {
        {R"({"localization": []})", "https://example.org/built-in", true},
        {R"({"localization": [{"code": "gdpr_term_of_use_link", "en": "https://example.org/remote"},
                              {"code": "gdpr_privacy_policy_link"}]})",
            "https://example.org/remote", false},
    };
    for (const auto& [config, terms, isTestVersion] : cases) {
        // The previous case ends with consent given. The restart and the emptied store let this
        // one begin without it.
        RestartEngine();
        KeyValueStore::Instance().DeleteAll();
        Start(config);
        ShowConsent();
        // Asked for twice on purpose: the single Close below must leave no text on screen, so the
        // popups may not stack.
        ShowConsent();
        EXPECT_EQ(WidgetQuery::FindByName("Draft").has_value(), isTestVersion);
        Tap(WidgetQuery::FindByText("Terms of Use"));
        EXPECT_EQ(Device::LastOpenedUrl(), terms);
        Tap(WidgetQuery::FindByName("Close"));
        EXPECT_FALSE(GdprPopup::GdprConsent());

        // Accept gives the consent. The second round leaves by Close, which must not take it back.
        for (const char* answer : {"Accept", "Close"}) {
            EXPECT_THAT(WidgetQuery::VisibleTexts(), IsEmpty());
            ShowConsent();
            Tap(WidgetQuery::FindByText(answer));
            EXPECT_TRUE(GdprPopup::GdprConsent());
        }
        EXPECT_THAT(WidgetQuery::VisibleTexts(), IsEmpty());
    }
}

TEST_F(SdkScreensTest, InItsRegionTheMediationAsksForConsentItself)
{
    const Ref<ScriptedAdMediation> ads = Make<ScriptedAdMediation>();
    ads->isInGdprRegion = true;
    PlexoraSetup::Current().mediation = ads;
    Start();
    ShowConsent();

    EXPECT_TRUE(ads->hasShownConsentFlow);
    EXPECT_THAT(WidgetQuery::VisibleTexts(), IsEmpty());
}

TEST_F(SdkScreensTest, TheTermsAndThePolicyArePagesOfTheGameAndNoOtherFileOpens)
{
    Start(R"({"localization": []})");
    ShowConsent();
    Tap(WidgetQuery::FindByText("Privacy Policy"));
    EXPECT_THAT(Device::LastOpenedUrl(), StartsWith("file:///"));
    EXPECT_THAT(Device::LastOpenedUrl(), EndsWith("/content/pages/privacy.html"));
    Tap(WidgetQuery::FindByText("Terms of Use"));
    EXPECT_THAT(Device::LastOpenedUrl(), EndsWith("/content/pages/terms.html"));

    // A services.json in the data folder may name another link; only the game's own pages open as files.
    int refusals = 0;
    LinkUnavailable().Subscribe(&_owner, [&refusals] { ++refusals; });
    // The fifth link resolves to the real terms page and is still refused, because it climbs out
    // of the pages folder on the way.
    const char* links[] = {"pages/none.html", "pages/../settings/services.json", "settings/services.json",
        "/etc/passwd", "pages/../../content/pages/terms.html", "file:///etc/passwd", ""};
    for (const char* link : links) {
        OpenLink(link);
    }
    EXPECT_EQ(refusals, std::ssize(links));
    // Still the page from the last tap, so none of the links opened anything.
    EXPECT_THAT(Device::LastOpenedUrl(), EndsWith("/content/pages/terms.html"));
}
