#include "engine/platform/Input.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapShorterThanAFrameIsSeenOnceInTheNextFrame)
{
    Input::SendPointer(PointerPhase::Down, {10, 20});
    Input::SendPointer(PointerPhase::Up, {12, 20});
    Input::SendWheel({0, 1});
    EXPECT_FALSE(Input::WasPointerPressed());

    RunFrames();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased());
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_EQ(Input::Wheel().y, 1.0f);

    RunFrames();
    EXPECT_TRUE(Input::PointerEvents().empty());
    EXPECT_EQ(Input::Wheel().y, 0.0f);
    EXPECT_EQ(Input::PointerPosition(), Vec2(12, 20));
}

TEST_F(InputTest, KeysMakeTheAxesUntilEverythingIsLetGo)
{
    for (const Key key : {Key::W, Key::Up, Key::A, Key::Right, Key::Left}) {
        Input::SendKey(key, true);
    }
    Input::SendPointer(PointerPhase::Down, {});
    RunFrames(2);
    EXPECT_EQ(Input::Axes(), Vec2(0, 1));

    Input::SendReleaseAll();
    RunFrames();
    EXPECT_EQ(Input::Axes(), Vec2(0, 0));
    EXPECT_TRUE(Input::WasPointerReleased());

    Input::SendPointer(PointerPhase::Up, {});
    RunFrames();
    EXPECT_FALSE(Input::WasPointerReleased()) << "the button's own release comes later, and is no second one";
}

}
