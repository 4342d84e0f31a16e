/*
 * Checks where layout components put their rectangles. The grid cases turn child positions into a
 * short string of cell coordinates, so that one table can hold fields, child count and expected
 * result.
 */
#include "ControlsTest.h"

using namespace Engine;

namespace {

class CustomLayoutTest : public ControlsTest {
protected:
    /// "column,row" of each child, in cells from the top left of a group 350 by 400.
    std::string Cells(std::string_view fields, int count)
    {
        SceneObject& grid = Show(fmt::format(R"({{"Rect": "350x400", "CustomGridLayoutGroup": {{{}}}}})", fields));
        for (int index = 0; index < count; ++index) {
            Spawn(R"({"Rect": "top-left 1x1"})", &grid);
        }
        // The positions are read only after frames have run, as the layout has to place the
        // children first.
        RunFrames();
        std::string cells;
        for (const SceneObject* child : grid.Children()) {
            // Cells are 100 apart, and abs drops the sign of offsets that run down from the top.
            // An offset of (125, -100) becomes "1.25,1 ", with a space after each child.
            const Vec2 cell = glm::abs(child->Get<RectTransform>().AnchoredPosition()) / 100.0f;
            cells += fmt::format("{:g},{:g} ", cell.x, cell.y);
        }
        return cells;
    }
};

TEST_F(CustomLayoutTest, AGridFillsItsCellsByItsRules)
{
    // The group has room for three columns. In the "UpperCenter" case three cells leave 50 of the
    // 350 over, so the row starts at 25, or 0.25; the fourth child is alone in its row and starts
    // at (350 - 100) / 2 = 125, or 1.25. With four fixed rows and five children, the first row
    // takes two so that each other row still gets one.
    const std::tuple<std::string_view, int, std::string_view> cases[] = {
        {"", 0, ""},
        {"", 5, "0,0 1,0 2,0 0,1 1,1 "},
        {R"("startCorner": "LowerRight")", 5, "2,1 1,1 0,1 2,0 1,0 "},
        {R"("constraint": "FixedColumnCount", "startAxis": "Vertical")", 3, "0,0 0,1 1,0 "},
        {R"("constraint": "FixedColumnCount", "constraintCount": 3, "startAxis": "Vertical")", 4, "0,0 0,1 1,0 2,0 "},
        {R"("constraint": "FixedRowCount", "constraintCount": 4)", 5, "0,0 1,0 0,1 0,2 0,3 "},
        {R"("constraint": "FixedRowCount", "constraintCount": 3)", 5, "0,0 1,0 0,1 1,1 0,2 "},
        {R"("asymmetrical": true, "align": "UpperCenter")", 4, "0.25,0 1.25,0 2.25,0 1.25,1 "},
        {R"("asymmetrical": true)", 4, "0,0 1,0 2,0 0,1 "},
    };
    for (const auto& [fields, count, cells] : cases) {
        EXPECT_EQ(Cells(fields, count), cells) << fields;
    }
}

TEST_F(CustomLayoutTest, TheSafeAreaInsetsOnlyTheLeftSide)
{
    Screen::SetInsets({0.0f, 0.0f}, {135.0f, 0.0f});
    Show(R"({"name": "Safe", "Rect": "fill 0,30", "SafeArea": {}})");
    // 135 + 945 = 1080, so the width is reduced by the inset once, not on both sides. The 30 comes
    // from the rect's own margin.
    EXPECT_THAT(Box("Safe"), IsNear(Vec4(135, 30, 945, 1860), 0.01f));
}

}
