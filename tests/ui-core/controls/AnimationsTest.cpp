/*
 * Runs the interface's animations in simulated time and checks where they have brought their
 * widgets at chosen moments. Widgets are built from JSON on the test's canvas, driven by calls or
 * by the finger, and then read back through their transforms. The last test goes through the
 * shared parts in the content folders instead of naming them.
 */
#include "ControlsTest.h"
#include "ui-core/animations/ClickablePanelAnimation.h"
#include "ui-core/animations/MagnifyingGlassAnimationComponent.h"
#include "ui-core/windows/WindowTypes.h"

using namespace Engine;
using namespace Dustreach::UI;

namespace {

class AnimationsTest : public ControlsTest {};

TEST_F(AnimationsTest, IdleAnimationsMoveAndLeaveNoTraceWhenHidden)
{
    for (const char* component : {"ShakingAnimation", "BounceAnimation", "PulsationAnimation"}) {
        SceneObject& icon = Show(fmt::format(R"({{"active": false, "Rect": "120x120", "{}": {{}}}})", component));
        // The icon is made inactive, so this is its matrix before the animation has touched it.
        const Mat4 atRest = icon.WorldMatrix();
        icon.SetActive(true);
        EXPECT_TRUE(RunUntil([&] { return icon.WorldMatrix() != atRest; }, 3.0f)) << component;
        // A few more frames make sure that it is hidden in the midst of moving.
        RunFrames(5);
        icon.SetActive(false);
        RunSeconds(0.5f);
        EXPECT_TRUE(icon.WorldMatrix() == atRest) << component;
    }
}

TEST_F(AnimationsTest, APulseWaitsForTheFingerToLift)
{
    const SceneObject& button = Show(R"({"name": "Button", "Rect": "200x200", "PulsationAnimation": {}})");
    const auto isPulsing = [&] { return button.LocalScale().x != 1.0f; };
    Press(CenterOf("Button"));
    EXPECT_FALSE(RunUntil(isPulsing, 5.0f));
    Release();
    // Together with the next line this places the first pulse between 1.9 and 2.1 s after the
    // release; the 5 s of holding don't count towards it.
    EXPECT_FALSE(RunUntil(isPulsing, 1.9f));
    EXPECT_TRUE(RunUntil(isPulsing, 0.2f));
}

TEST_F(AnimationsTest, APanelSlidesInStaysAndGoes)
{
    auto& animation = Show(R"({"ClickablePanelAnimation": "Panel", "children": [{"name": "Panel", "Rect": "400x100",
        "UIButton": {}, "CanvasGroup": {}, "ClickablePanel": {"root": ".", "button": ".", "canvasGroup": "."}}]})")
                          .Get<ClickablePanelAnimation>();
    const auto state = [&] {
        return std::pair(Named<RectTransform>("Panel").AnchoredPosition().x, Named<CanvasGroup>("Panel").Opacity());
    };
    animation.StartShowAnimation(3.0f);
    RunSeconds(4.6f);
    // The restart comes 4.6 s into the first showing. By the times below, a panel still stands at
    // 4.35 s and is gone by 4.9 s, so this catches the first one around its leaving, and the
    // second must run its full course regardless.
    animation.StartShowAnimation(3.0f);
    RunSeconds(0.95f);
    // At 0.95 s the panel waits one width, 400, to the side and can't be seen; by 1.45 s it is in
    // place.
    EXPECT_EQ(state(), std::pair(400.0f, 0.0f));
    RunSeconds(0.5f);
    EXPECT_EQ(state(), std::pair(0.0f, 1.0f));
    RunSeconds(2.9f);
    EXPECT_EQ(state(), std::pair(0.0f, 1.0f));
    RunSeconds(0.55f);
    EXPECT_FALSE(Named("Panel").IsActive());
}

TEST_F(AnimationsTest, TheGlassCirclesClockwiseAndReturnsWhenKilled)
{
    auto& animation = Show(R"({"Rect": "400x300", "children": [{"name": "Glass", "Rect": "50x50"}],
        "MagnifyingGlassAnimationComponent": {"magnifyingGlassRect": "Glass", "parentRect": "."}})")
                          .Get<MagnifyingGlassAnimationComponent>();
    const auto& glass = Named<RectTransform>("Glass");
    animation.CreateStylizedAnimation();
    RunSeconds(1.0f);
    // The glass starts at the right, at 100,0. Being below the centre a second later means that it
    // went clockwise.
    EXPECT_LT(glass.AnchoredPosition().y, -50.0f);
    animation.Kill();
    EXPECT_EQ(glass.AnchoredPosition(), Vec2(100.0f, 0.0f));
}

TEST_F(AnimationsTest, ASpunModelGoesOnFromWhereItWasLeftAndStopsAtItsLimit)
{
    Show(R"({"name": "Stage", "children": [{"name": "Figure"}],
        "RotatingElement": {"target": "Figure", "rotationSpeed": 0.2, "allowHorizontal": true, "limitHorizontal": 30}})");
    // At 0.2 degrees a pixel, 50 pixels turn the figure by -10, and the next 50 go on to -20. Then
    // 400 pixels would lead to -100, but the limit holds it at -30; 400 back would lead to 50 and
    // stops at 30.
    for (const auto& [pixels, yaw] : {std::pair(50.0f, -10.0f), {50.0f, -20.0f}, {400.0f, -30.0f}, {-400.0f, 30.0f}}) {
        Press(CenterOf("Stage"));
        Slide({pixels, 0.0f}, 2);
        Release();
        // DeltaAngle gives the signed turn from 0, so a yaw read as 350 counts as -10.
        EXPECT_NEAR(DeltaAngle(0.0f, ToEuler(Named("Figure").LocalRotation()).y), yaw, 0.01f) << pixels;
    }
}

// Each part that windows share stands on its own: it lays out to a size, runs its animations without a word in the
// log, and leaves nothing behind when it goes.
TEST_F(AnimationsTest, EverySharedPartRuns)
{
    Orvo::UICore::RegisterWindowTypes();
    for (const std::string_view folder : {"ui/parts", "ui/samples"}) {
        const std::vector<std::string> files = Content::List(folder, ".json");
        // With no files the loop below would pass without having checked anything.
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            // Templates are named without their extension, so ".json" is cut off.
            SceneObject& part = Show(fmt::format(R"({{"template": "{}"}})", file.substr(0, file.rfind('.'))));
            RunFrames(2);
            const Vec2 size = part.Get<RectTransform>().WorldBounds().Size();
            EXPECT_TRUE(part.IsActiveInHierarchy() && size.x > 0.0f && size.y > 0.0f) << file;
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << file;
            EXPECT_THAT(TakeExceptions(), testing::IsEmpty()) << file;
            part.Destroy();
            RunFrames();
            EXPECT_THAT(_canvas->Children(), testing::IsEmpty()) << file;
        }
    }
}

}
