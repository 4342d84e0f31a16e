/*
 * Checks where rectangles end up when they are placed by notation, by rows, columns and grids, or
 * by the size of their text. Boxes are read as left, bottom, width and height on a screen of 1080
 * by 1920, with y going up. Some changes are laid out by running frames and others by an explicit
 * rebuild, and a box is right only after one of the two.
 */
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

using namespace Engine;

namespace {

class LayoutTest : public WidgetTest {};

TEST_F(LayoutTest, PlacesRectanglesByTheirNotation)
{
    // For "top 600x120 0,-40" the left is (1080 - 600) / 2 = 240 and the bottom is 1920 - 120 - 40
    // = 1760. The margins of "fill" go left, top, right, bottom, so 10,20,30,40 leaves 1040 by
    // 1860 with its bottom at 40. A star is the parent's whole size, and "*-80" is 80 less than
    // that.
    const std::pair<std::string_view, Vec4> cases[] = {
        {"top 600x120 0,-40", {240, 1760, 600, 120}},
        {"bottom-right 100x50 -10,20", {970, 20, 100, 50}},
        {"fill 10,20,30,40", {10, 40, 1040, 1860}},
        {"bottom *-80x100", {40, 0, 1000, 100}},
        {"right 25%x*", {810, 0, 270, 1920}},
        {"100 anchor 1,1 pivot center", {1030, 1870, 100, 100}},
    };
    for (const auto& [place, box] : cases) {
        SceneObject& widget = Show(fmt::format(R"({{"name": "A", "Rect": "{}"}})", place));
        EXPECT_THAT(Box("A"), IsNear(box, 0.01f)) << place;
        widget.Destroy();
    }
    // In turn: an unknown word, a third size, a missing margin, a third offset and a missing
    // height.
    for (const char* mistake : {"middle 10x10", "10x10x10", "fill 1,2,3", "top 1,2,3", "10x"}) {
        EXPECT_THROW(std::ignore = Placement::Parse(mistake), ContentError) << mistake;
    }
}

TEST_F(LayoutTest, KeepsEdgesAndProportionsWhenTheScreenChanges)
{
    Show(
        R"({"Rect": "fill", "children": [{"name": "Corner", "Rect": "top-right 100x100"}, {"name": "Window", "Rect": "1000x800"}]})");
    Screen::SetSize(1600, 960);
    RunFrames();
    // The height went from 1920 to 960, so everything is drawn at half size: 100 becomes 50, still
    // in the corner at 1600 - 50 = 1550.
    EXPECT_THAT(Box("Corner"), IsNear(Vec4(1550, 910, 50, 50), 0.01f));
    EXPECT_THAT(Box("Window"), IsNear(Vec4(550, 280, 500, 400), 0.01f));
}

TEST_F(LayoutTest, AnchorsFollowAnObjectThatIsMovedOrReparented)
{
    Show(R"({"name": "Holder", "Rect": "top-right 200x200"})");
    SceneObject& icon = Show(R"({"name": "Icon", "Rect": "bottom-left 10x10"})");
    icon.SetPosition({300.0f, 400.0f, 0.0f});
    EXPECT_THAT(icon.Get<RectTransform>().AnchoredPosition(), IsNear(Vec2(300, 400), 0.01f));

    icon.SetParent(&Named("Holder"), Keep::WorldPose);
    // Keeping the world pose leaves the box where it was, though its anchor is now the Holder's
    // corner.
    EXPECT_THAT(Box("Icon"), IsNear(Vec4(300, 400, 10, 10), 0.01f));
    icon.Get<RectTransform>().SetAnchoredPosition({5.0f, 5.0f});
    icon.SetParent(_canvas.Get());
    // Without that, the anchored position is kept instead: (5, 5) from the Holder's corner becomes
    // (5, 5) from the canvas's.
    EXPECT_THAT(Box("Icon"), IsNear(Vec4(5, 5, 10, 10), 0.01f));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesGaps)
{
    Show(R"({"Rect": "bottom-left 640x100", "Row": {"spacing": 10, "padding": 10}, "children": [
        {"name": "Fixed", "Rect": "200x40"}, {"name": "One", "Rect": "*x*"},
        {"name": "Three", "Rect": "*x*", "LayoutElement": {"flexible": [3, -1]}},
        {"name": "Free", "Rect": "top-right 20x20", "LayoutElement": {"ignore": true}}]})");
    EXPECT_THAT(Box("Fixed"), IsNear(Vec4(10, 30, 200, 40), 0.01f));
    // Padding, two gaps and the fixed 200 leave 640 - 20 - 20 - 200 = 400, shared 1 to 3 as 100
    // and 300. The ignored child takes no part and keeps its own corner.
    EXPECT_THAT(Box("One"), IsNear(Vec4(220, 10, 100, 80), 0.01f));
    EXPECT_THAT(Box("Three"), IsNear(Vec4(330, 10, 300, 80), 0.01f));
    EXPECT_THAT(Box("Free"), IsNear(Vec4(620, 80, 20, 20), 0.01f));

    Named("Fixed").SetActive(false);
    Named("One").Destroy();
    RunFrames();
    // Inactive and destroyed children give up their gaps as well as their widths, so all of 640 -
    // 20 = 620 is left.
    EXPECT_THAT(Box("Three"), IsNear(Vec4(10, 10, 620, 80), 0.01f));
}

TEST_F(LayoutTest, ARowThatWrapsStartsALineBelowForWhatNoLongerFitsAndGrowsByIt)
{
    // Three and a half of them fit in 330, and all four in 450: the line is as tall as its tallest.
    const struct {
        int width;
        Vec4 second;
        Vec4 last;
        float height;
    } cases[] = {
        {330, {485, 1870, 100, 40}, {375, 1810, 120, 40}, 110}, {450, {425, 1870, 100, 40}, {645, 1870, 120, 40}, 60}};
    for (const auto& [width, second, last, height] : cases) {
        SceneObject& frame = Show(fmt::format(R"({{"name": "Frame", "Rect": "top {}x?", "Column": {{}}, "children": [
            {{"Row": {{"spacing": 10, "align": "MiddleLeft", "wrap": true}}, "children": [{{"Rect": "100x40"}},
                {{"name": "Second", "Rect": "100x40"}}, {{"Rect": "100x60"}}, {{"name": "Last", "Rect": "120x40"}}]}}]}})",
            width));
        EXPECT_THAT(Box("Second"), IsNear(second, 0.01f)) << width;
        // The first three take 320 and the last needs 130 more, 450 in all. At 330 it goes to a
        // new line with its bottom at 1920 - 60 - 10 - 40 = 1810; at 450 it fits exactly and must
        // not wrap.
        EXPECT_THAT(Box("Last"), IsNear(last, 0.01f)) << width;
        EXPECT_NEAR(Box("Frame").w, height, 0.01f) << width;
        frame.Destroy();
    }
}

TEST_F(LayoutTest, AGroupMovesItsChildrenWhenItsAlignmentChanges)
{
    SceneObject& row = Show(
        R"({"Rect": "bottom-left 640x100", "Row": {"align": "UpperLeft"}, "children": [{"name": "Fixed", "Rect": "200x40"}]})");
    EXPECT_THAT(Box("Fixed"), IsNear(Vec4(0, 60, 200, 40), 0.01f));

    row.Get<LayoutGroup>().SetChildAlignment(Alignment::MiddleCenter);
    // The setter alone has to make the next frame lay the row out again, as nothing else has
    // changed.
    RunFrames();
    EXPECT_THAT(Box("Fixed"), IsNear(Vec4(220, 30, 200, 40), 0.01f));
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedText)
{
    Show(R"({"name": "Frame", "Rect": "top 400x?", "Column": {"padding": 20}, "children": [
        {"Column": 0, "children": [{"name": "Label", "Text": {"text": "Howdy", "size": 50}}]},
        {"Grid": {"cell": 100, "spacing": 10}, "children": [{"Rect": {}}, {"Rect": {}}, {"Rect": {}}, {"name": "Last", "Rect": {}}]}]})");
    const float line = Box("Label").w;
    // 40 is the padding, and 210 is two grid rows with their gap: the 360 inside the padding holds
    // three cells of 100, so the fourth starts a second row.
    EXPECT_NEAR(Box("Frame").w, 40 + line + 210, 0.01f);
    // Three cells with gaps are 320 wide and sit in the middle of 360, so the row starts at 340 +
    // 20 + 20 = 380.
    EXPECT_THAT(Box("Last"), IsNear(Vec4(380, Box("Frame").y + 20, 100, 100), 0.01f));

    Named<Text>("Label").SetText("Howdy, stranger from afar\nBye");
    Named<RectTransform>("Frame").RebuildLayout();
    EXPECT_NEAR(Box("Frame").w, 40 + Box("Label").w + 210, 0.01f);
    // The first sentence must wrap into at least two lines, and the line break adds a third.
    EXPECT_GE(Box("Label").w, 3 * line - 0.01f);
    EXPECT_FALSE(Named<Text>("Label").Overflows());
}

TEST_F(LayoutTest, AGridOfSetColumnsIsOnlyAsWideAsTheMembersOfItsFirstRow)
{
    Show(R"({"name": "Frame", "Rect": "bottom 600x?", "Column": {"padding": 10}, "children": [
        {"name": "Cells", "Rect": "*x?", "Grid": {"cell": 100, "spacing": 10, "columns": 2, "align": "MiddleCenter"},
         "children": [{"name": "Only", "Rect": {}}]}]})");
    // A lone cell is centred as 100 wide: 540 - 50 = 490. Counting both columns would put it at
    // 435.
    EXPECT_THAT(Box("Only"), IsNear(Vec4(490, 10, 100, 100), 0.01f));

    Show(
        R"({"name": "Block", "Rect": "bottom-left ?x?", "Grid": {"cell": 100, "spacing": 10, "columns": 2}, "children": [
        {"Rect": {}}, {"Rect": {}}, {"name": "Third", "Rect": {}}]})");
    EXPECT_THAT(Box("Third"), IsNear(Vec4(0, 0, 100, 100), 0.01f));
    EXPECT_NEAR(Box("Block").w, 210, 0.01f);
}

TEST_F(LayoutTest, AScrollViewFitsItsContentUpToItsLargestSize)
{
    Show(R"({"name": "Frame", "Rect": "top 400x?", "Column": {}, "children": [
        {"name": "List", "Rect": "*x?", "ScrollView": "Items", "LayoutElement": {"max": [-1, 250]}, "children": [
            {"Rect": "fill 0,5,0,5", "children": [{"name": "Items", "Rect": "top *x?", "Column": 10, "children": [
                {"Rect": "*x100"}, {"Rect": "*x100"}, {"name": "Third", "active": false, "Rect": "*x100"}]}]}]}]})");
    // Two items and a gap make 210, and the margins of 5 above and below make it 220.
    EXPECT_NEAR(Box("List").w, 220, 0.01f);

    Named("Third").SetActive(true);
    Named<RectTransform>("Frame").RebuildLayout();
    EXPECT_NEAR(Box("Items").w, 320, 0.01f);
    // The content is now 320 and would need 330 with its margins, so the limit of 250 applies. The
    // -1 sets no limit on the width.
    EXPECT_NEAR(Box("List").w, 250, 0.01f);
}

TEST_F(LayoutTest, TextShrinksOnlySoFar)
{
    auto& label = Show(R"({"Rect": "300x60", "Text": {"text": "Continue on foot", "style": "button"}})").Get<Text>();
    // At full size the text is wider than its box, so it can only fit by having been shrunk. The
    // longer text then shows that the shrinking has a limit.
    EXPECT_GT(label.Measure(AxisX).preferred, 300.0f);
    EXPECT_FALSE(label.Overflows());
    label.SetText("Continue on foot to the nearest town");
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LayoutTest, TagsStyleTheirTextAndAnythingElseIsKept)
{
    // Known tags go, while a lone "<" and a colour that can't be read stay in the text as written.
    EXPECT_EQ(
        Markup::Strip("<color=#0FEB7D>+5</color> <size=%75>•</size> a<b <color=nope>x"), "+5 • a<b <color=nope>x");

    const auto characters = Markup::Parse("<size=20><color=#FF0000>•<size=80%>b</size></color>c</size>\xE2", 40.0f);
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(
        std::tuple(characters[0].code, characters[0].scale, characters[0].color), std::tuple(U'•', 0.5f, Color::Red()));
    // A percentage is of the base size of 40 and not of the enclosing size, which would give 0.4.
    // Closing it brings back 20 / 40 = 0.5.
    EXPECT_EQ(characters[1].scale, 0.8f);
    EXPECT_EQ(std::tuple(characters[2].scale, characters[2].color.has_value()), std::tuple(0.5f, false));
    // The text ends with the first byte of a longer UTF-8 sequence, which yields one replacement
    // character.
    EXPECT_EQ(characters[3].code, U'\uFFFD');
}

}
