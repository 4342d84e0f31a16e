/*
 * Draws small widget trees on a screen of 270 by 480 pixels and checks the colours of single
 * points in the captured frame. The fixture shows a blue backdrop first, so whatever a test shows
 * afterwards lies over it, and blue means that nothing else was drawn there. A test shows its
 * widgets and reads points with At, which captures the picture on the first read and keeps it for
 * later ones. After a change the test has to call LookAgain, or At goes on answering from the old
 * picture.
 */
#include "engine/render/Graphics.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

using namespace Engine;

namespace {

class PaintingTest : public WidgetTest {
protected:
    PaintingTest()
    {
        // A small screen in the canvas's own proportions: 270 by 480 pixels stand for 1080 by 1920
        // canvas units, which is where the 4 in At comes from.
        Screen::SetSize(270, 480);
        Show(R"({"Image": {"color": "#0000FF"}})");
    }

    /// Looks at the next frame.
    void LookAgain()
    {
        // The frame has to run before the next capture so that it shows the change. Dropping the
        // kept picture is what makes At capture again.
        RunFrames();
        _picture.reset();
    }

    /// The colour at an offset from the middle, in canvas units.
    Vec3 At(float x, float y)
    {
        // Captured once for a run of reads, so the points a test compares all come from the same
        // frame.
        if (!_picture) {
            _picture = Graphics::Capture();
        }
        // Four canvas units make one pixel. Canvas y grows upwards while the picture's rows grow
        // downwards, hence the minus: At(100, 800) reads column 135 + 25 = 160 and row 240 - 200 =
        // 40.
        return _picture->At(135 + RoundToInt(x / 4.0f), 240 - RoundToInt(y / 4.0f)).Rgb();
    }

    // Must stay equal to the backdrop colour the constructor shows, because tests compare against
    // it exactly.
    static constexpr Vec3 Background{0.0f, 0.0f, 1.0f};
    static constexpr Vec3 White{1.0f};

private:
    std::optional<Bitmap> _picture;
};

TEST_F(PaintingTest, DrawsFillsMasksAndFadesInOrder)
{
    // The red bar is shown before the green one but has a canvas of order 1, so it is drawn above
    // it, at half opacity.
    Show(R"({"Rect": "400x100 0,800", "Canvas": 1, "CanvasGroup": 0.5, "Image": {"color": "#FF0000"}})");
    // An amount of 0.5 fills the left half. On the left the red therefore blends with green, to
    // (0.5, 0.5, 0), and on the right with the blue backdrop, to (0.5, 0, 0.5).
    Show(R"({"Rect": "400x100 0,800", "Image": {"color": "#00FF00", "amount": 0.5}})");
    // The fill starts at the top and runs clockwise for 0.3 of a turn, which is 108 degrees. The
    // point (150, -25) lies at about 99 degrees and is painted, while (100, -100) lies at 135 and
    // is not.
    Show(R"({"Rect": "400x400", "Image": {"sprite": "circle", "fill": "Clockwise", "amount": 0.3}})");
    // A radius of 200 on a square of 400 rounds the mask to a circle. The point (180, -420) is 180
    // off its middle both ways, about 255 away, and is cut off; (180, -600) is 180 away and stays.
    Show(R"({"Rect": "400x400 0,-600", "Mask": 200, "children": [{"Rect": "fill -100", "Image": {}}]})");

    EXPECT_THAT(At(-100, 800), IsNear(Vec3(0.5f, 0.5f, 0.0f), 0.02f));
    EXPECT_THAT(At(100, 800), IsNear(Vec3(0.5f, 0.0f, 0.5f), 0.02f));
    for (const Vec2& shown : {Vec2(100, 100), Vec2(150, -25), Vec2(180, -600)}) {
        EXPECT_EQ(At(shown.x, shown.y), White) << shown.x << ", " << shown.y;
    }
    // In order: past the end of the fill, before its start, outside the circle sprite, in the
    // mask's rounded corner, and beside the mask.
    for (const Vec2& clear : {Vec2(100, -100), Vec2(-100, 100), Vec2(180, 180), Vec2(180, -420), Vec2(250, -600)}) {
        EXPECT_EQ(At(clear.x, clear.y), Background) << clear.x << ", " << clear.y;
    }
}

TEST_F(PaintingTest, APictureIsDrawnEarlyOnlyWhereNothingInBetweenCoversIt)
{
    // The plain square comes between pictures of one sheet, which would rather be drawn together.
    Show(R"({"Rect": "400x400 -300,0", "Image": "rounded"})");
    // The red square reaches from -200 to 200, so it overlaps the left picture between -200 and
    // -100 and the right one between 100 and 200. The reads at -150 and 150 fall in those two
    // strips.
    Show(R"({"Rect": "400x400", "Image": {"color": "#FF0000"}})");
    Show(R"({"Rect": "400x400 300,0", "Image": "rounded"})");
    // Touches none of the others, so drawing it early together with the first picture changes
    // nothing that can be seen.
    Show(R"({"Rect": "200x200 0,600", "Image": "rounded"})");

    // Red was shown after the left picture and must cover it; the right picture came after red and
    // must cover that in turn.
    EXPECT_EQ(At(-150, 0), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(150, 0), White);
    EXPECT_EQ(At(0, 600), White);
}

TEST_F(PaintingTest, APictureIsNotDrawnEarlyPastAnyShapeOfACallUnderIt)
{
    // The masked squares share a call whose box takes in the middle; only the first of them lies under the last
    // picture.
    Show(R"({"Rect": "200x200 -300,600", "Image": "rounded"})");
    // The two squares together span x from -100 to 400 and y from -700 to 100, though most of that
    // box is empty. A test against the whole box and one against each shape can therefore give
    // different answers.
    Show(R"({"Rect": "fill", "Mask": 0, "children": [
        {"Rect": "200x200", "Image": {"color": "#FF0000"}},
        {"Rect": "200x200 300,-600", "Image": {"color": "#FF0000"}}]})");
    // Lies exactly over the first red square, so it must be drawn after the masked call. Joined to
    // the first picture's call, it would vanish under the red.
    Show(R"({"Rect": "200x200", "Image": "rounded"})");
    Show(R"({"Rect": "200x200 300,600", "Image": "rounded"})");

    EXPECT_EQ(At(0, 0), White);
    EXPECT_EQ(At(300, -600), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(300, 600), White);
}

TEST_F(PaintingTest, AWorldCanvasStandsWhereItsObjectDoes)
{
    // The fixture's blue backdrop belongs to this canvas and would otherwise cover what the camera
    // sees.
    _canvas->SetActive(false);
    Spawn(R"({"position": [0, 0, -10], "Camera": {}})");
    // At a scale of 0.01 the 200 by 100 rectangle is 2 by 1 in the world. Centred on x = 1 it
    // spans 0 to 2, and the half fill covers 0 to 1, so green begins at the middle of the screen
    // and goes right.
    Spawn(R"({"children": [{"position": [1, 0, 0], "scale": 0.01, "Canvas": {"space": "World"}, "Rect": "200x100",
        "Image": {"color": "#00FF00", "amount": 0.5}}]})");
    RunFrames();
    EXPECT_EQ(At(60, 0), Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NE(At(-60, 0), Vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(PaintingTest, ANineSliceKeepsItsCornersSmall)
{
    Show(R"({"Rect": "1000x600", "Image": "rounded"})");
    // This point is 20 units in from both edges and already fully white, so the corner's curve
    // must end before it. Corners stretched along with the picture would reach further in.
    EXPECT_EQ(At(-480, 280), White);
    // The outermost corner itself: white has a red of 1 and the backdrop 0, so less than half
    // means that mostly backdrop shows.
    EXPECT_LT(At(-500, 300).r, 0.5f);
}

TEST_F(PaintingTest, ALetterHasItsTagsColourInsideItsOutline)
{
    Show(R"({"Text": {"text": "<color=#00FF00>I</color>", "style": "button", "size": 800}})");
    // Three points from the letter's stem outwards: the tag's green, then the style's outline,
    // which keeps its own colour despite the tag, then the backdrop.
    EXPECT_EQ(At(0, 0), Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_THAT(At(95, 0), IsNear(Color::Parse("#38200F")->Rgb(), 0.02f));
    EXPECT_EQ(At(260, 0), Background);
}

TEST_F(PaintingTest, WhatIsKeptFromTheFrameBeforeFollowsEveryChange)
{
    SceneObject& box = Show(R"({"Rect": "200x200", "CanvasGroup": 1, "Image": {"color": "#FF0000"}})");
    Show(R"({"name": "Label", "Rect": "600x600 0,600", "Text": {"text": "<color=#00FF00>I</color>", "style": "button",
        "size": 600}})");
    // The mask sits on the list and the picture on its child of fixed size. Shrinking the list
    // later leaves the child as wide as before, so a change at x = 150 can come from the mask
    // alone.
    Show(R"({"name": "List", "Rect": "400x200 0,-600", "Mask": {}, "children": [{"Rect": "400x200", "Image": {}}]})");
    auto& image = box.Get<Image>();
    const Vec3 red(1.0f, 0.0f, 0.0f);
    const Vec3 green(0.0f, 1.0f, 0.0f);

    // Each change in turn, on top of those before it; only the graphic's own word tells of the first few.
    struct Step {
        const char* change;
        std::function<void()> make;
        Vec2 point;
        Vec3 seen;
    };
    // The steps build on each other. The half fill keeps x from -100 to 0 of the box, so (50, 0)
    // turns blue; moved by 300, the kept half spans 200 to 300 and (250, 0) is green; half opacity
    // then mixes it with blue to (0, 0.5, 0.5).
    const std::vector<Step> steps{
        {"nothing", [] {}, {0, 0}, red},
        {"the colour", [&] { image.SetColor(Color::Parse("#00FF00").value()); }, {0, 0}, green},
        {"the text", [&] { Named<Text>("Label").SetText("<color=#FF0000>I</color>"); }, {0, 600}, red},
        {"the fill", [&] { image.SetFillAmount(0.5f); }, {50, 0}, Background},
        {"the place",
            [&] {
                box.Get<RectTransform>().SetAnchoredPosition({300, 0});
            },
            {250, 0}, green},
        {"the group's opacity", [&] { box.Get<CanvasGroup>().SetOpacity(0.5f); }, {250, 0}, Vec3(0, 0.5f, 0.5f)},
        {"the mask",
            [&] {
                // The mask now ends at x = 100, so 150 is cut off while 50, read in the next step
                // without another change, still shows the row.
                Named<RectTransform>("List").SetSizeDelta({200, 200});
            },
            {150, -600}, Background},
        {"the mask, not its row", [] {}, {50, -600}, White},
        {"being enabled", [&] { image.SetEnabled(false); }, {250, 0}, Background},
    };
    for (const Step& step : steps) {
        step.make();
        LookAgain();
        EXPECT_THAT(At(step.point.x, step.point.y), IsNear(step.seen, 0.02f)) << "after a change of " << step.change;
    }
}

}

TEST_F(PaintingTest, ASheetShownNowAndThenIsOnTheGpuExactlyWhileAnImageShowsOneOfItsSprites)
{
    auto& left = Show(R"({"Rect": "400x400 -300,0", "Image": {"sprite": "dusk/sky", "mode": "Stretch"}})").Get<Image>();
    auto& right = Show(R"({"Rect": "400x400 300,0", "Image": {"sprite": "dusk/sky", "mode": "Stretch"}})").Get<Image>();
    // Held by the test itself, so the sheet can still be asked about after both images are hidden
    // or destroyed.
    const Asset<Sprite> dusk = left.GetSprite();
    // The sprite's colour is read from the first frame rather than written down. It must differ
    // from the backdrop, or the steps could not tell a shown image from a hidden one.
    const Vec3 shown = At(-300, 0);
    ASSERT_NE(shown, Background);
    ASSERT_EQ(At(300, 0), shown);

    // After each change: whether the sheet stayed on the GPU through the frame, and what is seen on the left and the
    // right once the next frame is drawn, which sends the sheet again where it was let go.
    struct Step {
        const char* change;
        std::function<void()> make;
        bool isKept;
        Vec3 left;
        Vec3 right;
    };
    // Where isKept is false but a side shows the sprite, the sheet is missing after the first
    // frame and back after the second. In "one shown again" it was let go a step earlier, so the
    // first check finds it gone and the picture is right one frame later.
    const std::vector<Step> steps{
        {"nothing", [] {}, true, shown, shown},
        {"one hidden", [&] { left.Host().SetActive(false); }, true, Background, shown},
        {"both hidden", [&] { right.SetEnabled(false); }, false, Background, Background},
        {"one shown again", [&] { left.Host().SetActive(true); }, false, shown, Background},
        {"one hidden as the other shows",
            [&] {
                // For a moment between these two calls no image shows the sheet. It must survive
                // all the same, since another image wants it before the frame is over.
                left.SetEnabled(false);
                right.SetEnabled(true);
            },
            true, Background, shown},
        {"its sprite from a sheet that stays", [&] { right.SetSprite(Asset<Sprite>::Load("rounded")); }, false,
            Background, White},
        {"its sprite back", [&] { right.SetSprite(dusk); }, false, Background, shown},
        {"destroyed", [&] { right.Host().Destroy(); }, false, Background, Background},
    };
    for (const Step& step : steps) {
        step.make();
        // One frame to let go of the sheet or keep it, checked at once; LookAgain then runs a
        // second, in which a sheet that is needed again has arrived.
        RunFrames();
        EXPECT_EQ(dusk->IsOnGpu(), step.isKept) << "after " << step.change;
        LookAgain();
        EXPECT_EQ(At(-300, 0), step.left) << "after " << step.change;
        EXPECT_EQ(At(300, 0), step.right) << "after " << step.change;
        EXPECT_EQ(dusk->IsOnGpu(), step.left == shown || step.right == shown) << "after " << step.change;
    }
    // The interface's own sheet stays once drawn.
    RunFrames();
    EXPECT_TRUE(Asset<Sprite>::Load("rounded")->IsOnGpu());
}
