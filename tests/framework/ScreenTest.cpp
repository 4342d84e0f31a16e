/*
 * Checks the helpers around the screen: scrolling to an item, swipes, timed sequences and values,
 * changes of screen size, a rounded end for a ring and the haptics presets. The tests feed in
 * pointer input or let simulated time pass, then compare positions or counts. Nothing is shared
 * between them beyond the fixture.
 */
#include "engine/platform/Screen.h"
#include "engine/widgets/Image.h"
#include "framework/HapticsDb.h"
#include "framework/Sequence.h"
#include "framework/TimeLimited.h"
#include "framework/screen/ImageExtensions.h"
#include "framework/screen/ScreenResolution.h"
#include "framework/screen/ScrollRectExtensions.h"
#include "framework/screen/SwipeController.h"
#include "support/EngineTest.h"

namespace Orvo {
namespace {

using namespace Engine;
using namespace testing;
using UICore::Direction;

using ScreenTest = EngineTest;

TEST_F(ScreenTest, FocusingScrollsAnItemToTheMiddleAsFarAsTheListGoes)
{
    // Deep's middle lies 1350 + 50 = 1400 down the content. Centring it in a window of 400 takes a
    // scroll of 1200, within the 1600 there is. First has its middle at 50 and cannot be centred,
    // so the list stops at its top.
    SceneObject& canvas = Spawn(R"({"Canvas": {}, "children": [
        {"name": "List", "Rect": "400x400", "ScrollView": "Content", "children": [
            {"name": "Content", "Rect": "top 400x2000", "children": [
                {"name": "Deep", "Rect": "top 400x100 0,-1350"}, {"name": "First", "Rect": "top 400x100"}]}]}]})");
    RunFrames();
    auto& list = canvas.Resolve("List")->Get<ScrollView>();
    auto& deep = canvas.Resolve("Deep")->Get<RectTransform>();

    FocusOnItemAsync(list, deep, 1.0f, 0.3f, true);
    RunSeconds(1.0f);
    EXPECT_THAT(deep.WorldCenter(), IsNear(list.Transform().WorldCenter(), 0.01f));
    FocusOnItem(list, canvas.Resolve("First")->Get<RectTransform>());
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1.0f);

    bool hasArrived = false;
    // The list already stands at the target, so the callback comes in the next frame instead of
    // after the full second.
    InterpolateScrollPosition(list, list.NormalizedPosition(), 1.0f, 1.0f, [&] { hasArrived = true; });
    RunFrames();
    EXPECT_TRUE(hasArrived);
}

TEST_F(ScreenTest, ADragSwipesOnceForEachMoveThatIsNoDiagonal)
{
    SwipeController swipes(false);
    std::vector<std::pair<Direction, float>> seen;
    swipes.Swiped.Subscribe(
        &_owner, [&](Direction direction, float distance) { seen.emplace_back(direction, distance); });
    // The first move comes before any press and is ignored. From (100, 100) the finger goes 30 up,
    // then 20 left and 5 up, which counts as left, then 30 right and 30 up, a plain diagonal that
    // gives no swipe.
    const PointerInput touches[] = {{PointerPhase::Move, {9, 0}}, {PointerPhase::Down, {100, 100}},
        {PointerPhase::Move, {100, 130}}, {PointerPhase::Move, {80, 135}}, {PointerPhase::Up, {110, 165}}};
    for (const auto& [phase, position] : touches) {
        Input::SendPointer(phase, position);
        RunFrames();
        // Runs after each frame, so every input is seen as a step of its own.
        swipes.Update();
    }

    EXPECT_THAT(seen, ElementsAre(Pair(Direction::Up, 30.0f), Pair(Direction::Left, -20.0f)));
    // Two moves were raised as swipes, but they belong to one drag and count once.
    EXPECT_EQ(swipes.SwipesCount(), 1);
}

TEST_F(ScreenTest, ASequenceStartsOverAfterAWrongOrALateValue)
{
    Sequence<char> code({'a', 'b'});
    code.SetMaxTimeBetweenChecks(1.0f);
    // The second 'a' is wrong and starts the sequence over without counting as a new first value,
    // so the 'b' after it fails too. As || stops at the first true, all four calls run just
    // because each one fails.
    EXPECT_FALSE(code.TryMatch('a') || code.TryMatch('a') || code.TryMatch('b') || code.TryMatch('a'));
    // Longer than the second allowed, so the 'a' before it has expired and 'b' no longer completes
    // the code.
    RunSeconds(1.1f);
    EXPECT_FALSE(code.TryMatch('b') || code.TryMatch('a'));
    EXPECT_TRUE(code.TryMatch('b'));
}

TEST_F(ScreenTest, AChangeOfScreenSizeIsRaisedOnceInTheFrameThatSeesIt)
{
    SceneObject::Create("Screen").Add<ScreenResolution>();
    int changes = 0;
    ScreenResolution::Changed().Subscribe(&_owner, [&] { ++changes; });
    // The size the component starts with must not be taken for a change.
    RunFrames(2);
    EXPECT_EQ(changes, 0);

    Screen::SetSize(960, 540);
    RunFrames();
    EXPECT_EQ(changes, 1);
    RunFrames(2);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScreenTest, AValueWithALifetimeLivesOnlyThatLongOnTheScaledClock)
{
    // A lifetime of zero is over from the start, without any time passing.
    const TimeLimited<int> spent(1, 0.0f);
    const TimeLimited<int> fresh(2, 1.0f);
    EXPECT_FALSE(spent.IsAlive());
    EXPECT_TRUE(fresh.IsAlive());
    RunSeconds(1.1f);
    EXPECT_FALSE(fresh.IsAlive());
    // An expired value can still be read; callers have to ask IsAlive themselves.
    EXPECT_EQ(fresh.Value(), 2);
}

TEST_F(ScreenTest, ACurvedEdgeRidesTheEndOfAClockwiseFill)
{
    SceneObject& canvas = Spawn(R"({"Canvas": {}, "children": [
        {"name": "Fill", "Rect": "100x100", "Image": {"amount": 0.25}}, {"name": "Cap", "Rect": "20x20"}]})");
    const auto& fill = canvas.FindChild("Fill")->Get<Image>();
    auto& cap = canvas.FindChild("Cap")->Get<RectTransform>();

    AttachCurvedEdge(fill, cap);

    // A quarter turn clockwise from the top ends at the right. The cap is 20 wide and sits inside
    // the rim: 50 - 10 = 40 to the right and 0 up.
    const Vec3 offset = cap.Host().LocalPosition() - fill.Host().LocalPosition();
    EXPECT_NEAR(offset.x, 40.0f, 0.001f);
    EXPECT_NEAR(offset.y, 0.0f, 0.001f);
    // The cap's own up points down, the way a clockwise sweep is heading at that place.
    EXPECT_NEAR(LengthSquared(cap.Host().LocalRotation() * Axis::Up - Vec3(0.0f, -1.0f, 0.0f)), 0.0f, 0.001f);
}

TEST_F(ScreenTest, TheDesignersPickEachImpactsPreset)
{
    // Names one preset; the light one is absent and keeps its default.
    WriteContent("haptics.json", R"({"heavyImpact": "RigidImpact"})");
    const auto presets = Content::Read<HapticsDb>("haptics");
    EXPECT_EQ(presets.lightImpact, HapticPreset::LightImpact);
    EXPECT_EQ(presets.heavyImpact, HapticPreset::RigidImpact);
}

}
}
