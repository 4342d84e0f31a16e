/*
 * Checks how input sent between frames is seen by the game. What is sent waits for the next frame,
 * which turns it into presses, releases and held states. Presses, releases and wheel movement last
 * for that one frame, while held keys and the pointer's position stay.
 */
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
    // Nothing shows before a frame has run.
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
    // W and Up share a direction and count once, giving 1 upward. A and Left together weigh as
    // much as Right alone, giving 0 across.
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

TEST_F(InputTest, AKeyIsPressedOnceInTheFrameAfterItWentDownHoweverBriefly)
{
    Input::SendKey(Key::Escape, true);
    Input::SendKey(Key::Escape, false);
    // Unlike Escape, it isn't let go, so it is both pressed and held.
    Input::SendKey(Key::Q, true);
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
    EXPECT_FALSE(Input::IsKeyHeld(Key::Escape));
    EXPECT_TRUE(Input::WasKeyPressed(Key::Q));

    // A held key repeats its downs, and none is a new press.
    Input::SendKey(Key::Q, true);
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape) || Input::WasKeyPressed(Key::Q));
    EXPECT_TRUE(Input::IsKeyHeld(Key::Q));
}

}
