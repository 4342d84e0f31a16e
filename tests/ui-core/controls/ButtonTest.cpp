/*
 * Drives buttons and toggles with simulated touches and checks what they report and how they look.
 * The fixture builds a control from JSON, subscribes to its clicks and counts them in a member
 * that the test bodies then read. Tests press, slide and release in separate steps, so that
 * something can be checked or changed while the finger is still down.
 */
#include "ControlsTest.h"
#include "engine/widgets/ScrollView.h"
#include "ui-core/buttons/UITogglesGroup.h"

using namespace Engine;
using namespace Orvo::UI;

namespace {

class ButtonTest : public ControlsTest {
protected:
    UIButton& Listen(std::string_view json)
    {
        Show(json);
        auto& button = Named<UIButton>("Button");
        button.OnClick.Subscribe(&_owner, [this] { ++_clicks; });
        return button;
    }

    // The child that is 3000 tall makes the content long enough to scroll. The button is given no
    // name here, so Listen finds "Button" by the name its template brings.
    UIButton& ListenInList()
    {
        return Listen(R"({"template": "ui/parts/scroll-list", "name": "List", "overrides": {"Items": {"children": [
            {"template": "ui/parts/button-green"}, {"Rect": "*x3000"}]}}})");
    }

    float FaceScale() { return Named("Face").LocalScale().x; }

    int _clicks = 0;
};

TEST_F(ButtonTest, ShrinksUnderTheFingerAndClicksWhenItLifts)
{
    UIButton& button = Listen(R"({"template": "ui/parts/button-green", "name": "Button"})");
    int taps = 0;
    button.OnTap.Subscribe(&_owner, [&] { ++taps; });

    Press(CenterOf("Button"));
    RunSeconds(0.25f);
    EXPECT_EQ(std::tuple(taps, _clicks, button.IsPressed()), std::tuple(1, 0, true));
    EXPECT_FLOAT_EQ(FaceScale(), 0.9f);
    Release();
    RunSeconds(0.25f);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FLOAT_EQ(FaceScale(), 1.0f);

    // With time scaled to zero the checks follow Press and Release without any RunSeconds, so the
    // face has to reach 0.9 and 1.0 without scaled time passing. The click count carries on from
    // the first half, hence 2.
    Time::SetScale(0.0f);
    Press(CenterOf("Button"));
    EXPECT_FLOAT_EQ(FaceScale(), 0.9f);
    Release();
    EXPECT_FLOAT_EQ(FaceScale(), 1.0f);
    EXPECT_EQ(_clicks, 2);
}

TEST_F(ButtonTest, ASlipStillClicksUnlessTheButtonForbidsIt)
{
    for (const bool ignores : {false, true}) {
        // The counter outlives a round of the loop, so the second case would otherwise start from
        // the first one's click.
        _clicks = 0;
        UIButton& button = Listen(fmt::format(
            R"({{"name": "Button", "Rect": "400x400", "UIButton": {{"ignoreClickIfThereWasADrag": {}}}}})", ignores));
        Press(CenterOf("Button"));
        Slide({80.0f, 0.0f});
        Release();
        EXPECT_EQ(_clicks, ignores ? 0 : 1);
        // Both rounds use the name "Button"; with the old one gone, the next lookup can only find
        // the new one.
        button.Host().Destroy();
    }
}

TEST_F(ButtonTest, ADragScrollsItsListAndDoesNotClick)
{
    ListenInList();
    Press(CenterOf("Button"));
    Slide({0.0f, 50.0f}, 2);
    EXPECT_NEAR(Named<RectTransform>("Items").AnchoredPosition().y, 50.0f, 0.01f);
    Release();
    EXPECT_EQ(_clicks, 0);
}

TEST_F(ButtonTest, BeingHiddenInMidDragLeavesButtonAndListInOrder)
{
    UIButton& button = ListenInList();
    Press(CenterOf("Button"));
    Slide({0.0f, -200.0f});
    // Hiding comes between Slide and Release, so the button is inactive when the finger lifts. The
    // list must still settle at its normalized position of 1, and the later tap must count exactly
    // once.
    button.Host().SetActive(false);
    Release();
    button.Host().SetActive(true);
    RunSeconds(1.0f);
    EXPECT_NEAR(Named<ScrollView>("List").NormalizedPosition().y, 1.0f, 0.0001f);

    Tap("Button");
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, AToggleFlipsAloneButObeysItsGroup)
{
    auto& toggle = Show(R"({"template": "ui/parts/toggle", "name": "Toggle", "Rect": "top 200x110"})").Get<UIToggle>();
    std::vector<bool> changes;
    toggle.Toggled.Subscribe(&_owner, [&](bool isOn) { changes.push_back(isOn); });
    Tap("Toggle");
    // The toggle is already on after the first tap, so this call must raise no event: the log
    // holds true from the first tap and false from the second.
    toggle.SetIsOn(true);
    EXPECT_TRUE(Named("Toggle/On").IsActive() && !Named("Toggle/Off").IsActive());
    Tap("Toggle");
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    auto& group = Show(R"({"Row": 0, "UITogglesGroup": {"toggles": ["A", "B"]}, "children": [
        {"template": "ui/parts/tab", "name": "A"}, {"template": "ui/parts/tab", "name": "B"}]})")
                      .Get<UITogglesGroup>();
    const auto state = [&] {
        return std::tuple(Named<UIToggle>("A").IsOn(), Named<UIToggle>("B").IsOn(), group.ActiveToggleIndex());
    };
    // Before any tap A is on, yet the group's index is still -1.
    EXPECT_EQ(state(), std::tuple(true, false, -1));
    // This adds to the log that already holds two entries. A final size of 3 means that two taps
    // on B and switching the group off and on raised a single event.
    Named<UIToggle>("B").Toggled.Subscribe(&_owner, [&](bool isOn) { changes.push_back(isOn); });
    Tap("B");
    Tap("B");
    group.Host().SetActive(false);
    group.Host().SetActive(true);
    EXPECT_EQ(state(), std::tuple(false, true, 1));
    EXPECT_EQ(changes.size(), 3u);
    // With two toggles the valid indices are 0 and 1; 7 turns both off and gives -1.
    group.SetActiveToggle(7);
    EXPECT_EQ(state(), std::tuple(false, false, -1));
}

}
