/*
 * Sends presses, drags and wheel turns to widgets and checks who hears them, what lies under a
 * point and how lists and sliders move. Widgets are shown by name, input goes to points of the
 * canvas, and a PressRecorder notes what it hears as words that Heard hands over and clears. The
 * scaled clock stands still throughout, so the lists have to coast and spring back without it.
 */
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VirtualList.h"
#include "engine/widgets/WidgetQuery.h"
#include "support/WidgetTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Writes each pointer event down as one word in the order of arrival, so one string comparison
// checks both which events came and their order.
class PressRecorder final : public Widget, public IPressHandler {
public:
    // Leaves the record empty, so each check sees just the events since the one before.
    std::string Take() { return std::exchange(_heard, {}); }

private:
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }

    std::string _heard;
};

class PointerTest : public WidgetTest {
protected:
    PointerTest()
    {
        // Has to come before any Show whose text names a PressRecorder.
        Types::Register<PressRecorder>();
        Time::SetScale(0.0f);
    }

    std::string Heard(std::string_view name) { return Named<PressRecorder>(name).Take(); }

    std::string NameAt(Vec2 point)
    {
        const auto hit = WidgetQuery::HitAt(point);
        return hit ? hit->object->Name() : "";
    }

    ScrollView& ShowList()
    {
        // The content is 2400 high in a window of 400, which leaves 2000 to scroll. First fills
        // the top 300, so a press at the list's middle, 200 down, lands on it.
        return Show(
            R"({"name": "List", "Rect": "400x400", "Mask": {}, "ScrollView": "Items", "VirtualList": {}, "children": [
            {"name": "Items", "Rect": "top *x2400", "children": [{"name": "First", "Rect": "top *x300", "PressRecorder": {}}]}]})")
            .Get<ScrollView>();
    }

    // Zero at the top of the list, growing as the content moves up, to 2000 at the end.
    float Scrolled() { return Named<RectTransform>("Items").AnchoredPosition().y; }
};

TEST_F(PointerTest, APressReachesTheNearestHandlerAndClicksOnlyIfItEndsThere)
{
    // The tag reaches from 175 to 225, wholly outside the button's own 100. It blocks input but
    // handles no press, so the press climbs to its parent.
    Show(R"({"name": "Button", "Rect": "200x200", "PressRecorder": {}, "children": [
        {"name": "Tag", "Rect": "50x50 200,0", "Image": {"blocksInput": true}}]})");
    Tap("Tag");
    EXPECT_EQ(Heard("Button"), "down up click ");

    Press(CenterOf("Button"));
    // The finger ends 300 above the middle of a button that reaches 100, so it hears an exit and
    // no click.
    Slide({0.0f, 300.0f});
    Release();
    EXPECT_EQ(Heard("Button"), "down exit up ");

    Press(CenterOf("Button"));
    // The pressed handler goes away in mid-drag; the rest of the drag must simply find nobody to
    // tell.
    Named("Button").Destroy();
    Slide({0.0f, 50.0f});
    Release();
}

TEST_F(PointerTest, OrderMasksAndGroupsDecideWhatIsTouched)
{
    const Vec2 middle(540.0f, 960.0f);
    Show(R"({"name": "Front", "Rect": "300x300", "Canvas": 5, "CanvasGroup": {}, "PressRecorder": {}})");
    Show(
        R"({"Rect": "100x100", "Mask": {}, "Canvas": 1, "children": [{"name": "Back", "Rect": "900x900", "PressRecorder": {}}]})");
    // Has the highest order of all, yet does not take touches, as blocksInput is not set.
    Show(R"({"name": "Picture", "Canvas": 9, "Image": "glow"})");
    EXPECT_EQ(NameAt(middle), "Front");
    // At 200 off the middle both ways the point is outside Front, which reaches 150. Back itself
    // reaches 450, but its mask cuts it at 50, for touches as well as for sight.
    EXPECT_EQ(NameAt(middle + 200.0f), "");

    // A group that is not interactable still stops the touch: Front does not react and Back does
    // not hear it either. Once it stops blocking input, the touch goes through to Back.
    Named<CanvasGroup>("Front").SetInteractable(false);
    Tap("Front");
    EXPECT_EQ(Heard("Front") + Heard("Back"), "");
    Named<CanvasGroup>("Front").SetBlocksInput(false);
    EXPECT_EQ(NameAt(middle), "Back");

    Named<CanvasGroup>("Front").SetBlocksInput(true);
    Named<Canvas>("Front").SetSortingOrder(1);
    // Front now ties with Back's canvas at order 1. Being switched on last must not bring it
    // forward.
    Named("Front").SetActive(false);
    Named("Front").SetActive(true);
    EXPECT_EQ(NameAt(middle), "Back") << "among equal orders, the later sibling is in front";
}

// A covered text still counts as visible and names what covers it. Texts off the screen, at zero
// opacity or on a disabled canvas are left out.
TEST_F(PointerTest, QueriesSeeWhatAPlayerSees)
{
    Show(R"({"Rect": "fill", "children": [
        {"Rect": "200x100 0,300", "PressRecorder": {}, "children": [{"Text": "<color=red>Buy</color> it"}]},
        {"Rect": "200x100", "Text": "Hidden"},
        {"name": "Cover", "Rect": "300x300", "Image": {"blocksInput": true}},
        {"Rect": "200x100 2000,0", "Text": "Away"},
        {"Text": "Faded", "CanvasGroup": 0},
        {"Text": "Off", "Canvas": {"enabled": false}}]})");
    EXPECT_THAT(WidgetQuery::VisibleTexts(), ElementsAre("Buy it", "Hidden"));
    // The tags are gone from the text that is found, and the point is the canvas middle plus the
    // offset: 960 + 300 = 1260.
    EXPECT_THAT(WidgetQuery::FindByText("Buy it").value().point, IsNear(Vec2(540, 1260), 0.01f));
    EXPECT_EQ(WidgetQuery::FindByText("Buy it").value().coveredBy, nullptr);
    EXPECT_EQ(WidgetQuery::FindByText("Hidden").value().coveredBy, &Named("Cover"));
    EXPECT_FALSE(WidgetQuery::FindByText("Away"));
}

TEST_F(PointerTest, AListFollowsTheFingerCoastsAndSpringsBack)
{
    ScrollView& list = ShowList();
    Press(CenterOf("List"));
    Slide({0.0f, 150.0f});
    EXPECT_NEAR(Scrolled(), 150.0f, 0.01f);
    Release();
    // The drag has turned the press into a scroll, so no click follows even though First moved
    // along under the finger.
    EXPECT_EQ(Heard("First"), "down up ");
    RunSeconds(0.3f);
    EXPECT_GT(Scrolled(), 300.0f);

    list.ScrollToTop();
    Press(CenterOf("List"));
    Slide({0.0f, -200.0f});
    // Pulled 200 past the top, the content gives way by less than the finger moved, and springs
    // back after the release.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20.0f), testing::Gt(-150.0f)));
    Release();
    RunSeconds(1.0f);
    EXPECT_NEAR(list.NormalizedPosition().y, 1.0f, 0.0001f);

    Press(CenterOf("List"));
    Release();
    Input::SendWheel({0.0f, -100.0f});
    RunFrames();
    // The wheel asks for more than there is, and the list stops at its end: 2400 - 400 = 2000.
    EXPECT_NEAR(Scrolled(), 2000.0f, 0.01f);
}

TEST_F(PointerTest, AVirtualListMakesOnlyTheRowsInSight)
{
    auto& list = ShowList().Host().Get<VirtualList>();
    Named("First").Destroy();
    // An inactive template 150 high. Three rows cover the window of 400: 0 to 150, 150 to 300 and
    // 300 to 450.
    const SceneObject& row = Show(R"({"active": false, "Rect": "*x150", "Text": ""})");
    list.Generate(row, 240, [](int index, SceneObject& cell) { cell.Get<Text>().SetText(std::to_string(index)); });
    EXPECT_THAT(WidgetQuery::VisibleTexts(), ElementsAre("0", "1", "2"));

    list.JumpTo(100);
    EXPECT_THAT(WidgetQuery::FindByText("100").value().point, IsNear(CenterOf("List"), 0.1f));
    // The last row cannot be centred. The list is 240 * 150 = 36000 high, so the window shows
    // 35600 to 36000, and row 237, from 35550 to 35700, is still partly in sight.
    list.JumpTo(239);
    EXPECT_THAT(WidgetQuery::VisibleTexts(), testing::UnorderedElementsAre("237", "238", "239"));
    // However far the list jumped, it holds as many cells as are in sight, not 240.
    EXPECT_EQ(Named("Items").ChildCount(), 3);
}

TEST_F(PointerTest, ASliderSnapsToWholeNumbersAndReportsEachChangeOnce)
{
    auto& slider =
        Show(R"({"Rect": "left 400x100", "Slider": {"min": 1, "max": 5, "wholeNumbers": true, "handle": "Knob"},
        "children": [{"name": "Knob", "Rect": "50x50"}]})")
            .Get<Slider>();
    std::vector<float> values;
    slider.ValueChanged.Subscribe(&_owner, [&](float value) { values.push_back(value); });
    // The track is 400 wide for the values 1 to 5, so 100 units make one step. A press at 110
    // gives 1 + 4 * 110 / 400 = 2.1, which snaps to 2 and puts the knob at 100.
    Press({110.0f, 960.0f});
    EXPECT_NEAR(CenterOf("Knob").x, 100.0f, 0.01f);
    Slide({500.0f, 0.0f}, 50);
    Release();
    slider.SetMaxValue(3.0f);
    // The slide takes 50 moves and runs past the end, yet each whole number is reported once. The
    // final 3 comes from the lowered maximum, which pulls the value down from 5.
    EXPECT_THAT(values, ElementsAre(2, 3, 4, 5, 3));
}

}
