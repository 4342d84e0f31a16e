/*
 * Plays the hunter's window in a running yard, finding widgets by name or by text and judging by
 * visible texts, held items and open windows. It is opened by walking up to the hunter or from the
 * HUD button; a press on a panel then pays out, starts a hunt or does nothing, depending on the
 * clock, which is moved by hand. The first visit to the hunter also raises a new-feature window,
 * which the tests hide before using the panels. Payouts go through a rewards window, so that one
 * is closed before amounts are read.
 */
#include "game/ui/scavenge/ScavengeWindow.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/hud/features/NewFeatureWindow.h"
#include "support/YardTest.h"
#include "ui-core/buttons/UIButton.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

// In seconds, the unit MoveClock is given here: 400 * Minute is 24,000 s, or 6h 40m.
constexpr double Minute = 60.0;

/// The hunter stands a step ahead of the hero.
class ScavengeWindowTest : public YardTest {
protected:
    // Matches part of a text, so that changing digits can be left off: "4m 5" fits 4m 50s to 4m
    // 59s.
    static bool Shows(std::string_view text)
    {
        return std::ranges::any_of(WidgetQuery::VisibleTexts(),
            [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }

    void Tap(std::string_view name)
    {
        RunSeconds(0.6f);
        TapWidget(WidgetQuery::FindByName(name));
    }

    void TapText(std::string_view text)
    {
        RunSeconds(0.6f);
        TapWidget(WidgetQuery::FindByText(text));
    }

    /// The exclamation mark on the button of that name, on the HUD or over the hunter.
    static bool IsMarked(std::string_view button)
    {
        // The badge sits two levels below the named button, so the name is compared with its
        // grandparent's, after both parents are checked for null.
        return WidgetQuery::Find([button](const SceneObject& object) {
            const SceneObject* face = object.Parent();
            return object.Name() == "Badge" && face && face->Parent() && face->Parent()->Name() == button;
        }).has_value();
    }

    void OpenFromTheHunter()
    {
        StartYard(R"({"template": "templates/world/hunter", "position": [0, 0, 2.5]})");
        HoldKey(Engine::Key::W, 0.5f);
        RunSeconds(0.6f);
        ASSERT_TRUE(Shows("Hunter"));
        EXPECT_TRUE(IsMarked("Interact"));
        Tap("Interact");
        RunSeconds(1.0f);
    }

    /// Both panels' buttons are named alike; the idle one comes first.
    void TapPanelButton(std::string_view panel)
    {
        RunSeconds(0.6f);
        auto& window = *Get<UIModel>().GetWindow<ScavengeWindow>();
        // The click is raised on the button itself, with no pointer involved; the window must
        // already be open, as it is used directly.
        const auto& button = window.Host().FindDescendant(panel)->FindDescendant("Button")->Get<UIButton>();
        button.OnClick.Raise();
        RunFrames(2);
    }

    void CloseRewards()
    {
        RunSeconds(1.5f);
        ASSERT_TRUE(Get<UIModel>().GetWindow<RewardsWindow>());
        Get<UIModel>().HideWindow<RewardsWindow>();
        RunSeconds(1.0f);
    }
};

TEST_F(ScavengeWindowTest, TheHunterAnnouncesHimselfOnceAndHisIdleLootWaitsForItsTime)
{
    OpenFromTheHunter();
    EXPECT_TRUE(Get<UIModel>().GetWindow<ScavengeWindow>());
    EXPECT_TRUE(Shows("The Hunter"));
    Get<UIModel>().HideWindow<NewFeatureWindow>();
    RunSeconds(1.0f);
    EXPECT_TRUE(Shows("Idle Loot") && Shows("Expedition Loot") && Shows("Start") && Shows("FOREVER"));
    EXPECT_TRUE(Shows("3.5K"));

    TapPanelButton("Idle");
    CloseRewards();
    EXPECT_EQ(Held(ItemId::Coins), 3500);

    // Ten minutes less the five moved and the few seconds run leaves 4m 5x, so this press pays
    // nothing.
    MoveClock(5 * Minute);
    RunSeconds(1.1f);
    TapPanelButton("Idle");
    RunSeconds(0.2f);
    EXPECT_TRUE(Shows("CLAIM IN: 4m 5"));
    EXPECT_EQ(Held(ItemId::Coins), 3500);

    Get<UIModel>().HideWindow<ScavengeWindow>();
    RunSeconds(1.0f);
    // With nothing to take, the bubble over the hunter is gone.
    EXPECT_FALSE(IsMarked("Interact"));
    Tap("Interact");
    RunSeconds(1.0f);
    EXPECT_FALSE(Get<UIModel>().GetWindow<NewFeatureWindow>());
    EXPECT_FALSE(Shows("NEW"));
}

TEST_F(ScavengeWindowTest, AHuntRunsItsTimeAndTheBoughtMultiplierDoublesItsCellsAtOnce)
{
    OpenFromTheHunter();
    Get<UIModel>().HideWindow<NewFeatureWindow>();
    RunSeconds(1.0f);
    ASSERT_TRUE(Shows("500"));

    TapPanelButton("Hunt");
    EXPECT_EQ(Held(ItemId::Energy), 20);
    // Either text fits, depending on whether a second has turned since the press.
    EXPECT_TRUE(Shows("6h 39m 59s") || Shows("6h 40m 0s"));

    TapText("Expedition Loot");
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("BOUGHT"));
    // The hunt already under way is doubled: 500 coins become 1K, and 50 wood become 100.
    EXPECT_TRUE(Shows("1K") && Shows("100"));

    MoveClock(400 * Minute);
    RunSeconds(1.1f);
    TapPanelButton("Hunt");
    CloseRewards();
    // The yard's pool: a quarter of 200 wood, twice.
    EXPECT_EQ(Held(ItemId::Wood), 100);
    EXPECT_EQ(Held(ItemId::Coins), 1000);
    EXPECT_TRUE(Shows("Start"));
}

TEST_F(ScavengeWindowTest, TheHudButtonWaitsForItsTaskAndMarksLootThatIsIn)
{
    StartYard();
    RunSeconds(1.1f);
    EXPECT_FALSE(WidgetQuery::FindByName("Hunter"));
    EndGame();

    Configure(R"({"taskToShowScavengeButton": 0})");
    StartYard();
    RunSeconds(1.1f);
    ASSERT_TRUE(WidgetQuery::FindByName("Hunter"));
    // The first idle loot of a save is in at once.
    EXPECT_TRUE(IsMarked("Hunter"));
    Tap("Hunter");
    RunSeconds(1.0f);
    EXPECT_TRUE(Get<UIModel>().GetWindow<ScavengeWindow>());
}

}
