/*
 * Keeps the screen's size and insets in one per-run state, which the setters change and the
 * getters look up on each call.
 */
#include "engine/platform/Screen.h"

namespace Engine::Screen {

namespace {

struct State {
    int width = DefaultWidth;
    int height = DefaultHeight;
    Vec2 leftBottomInset;
    Vec2 rightTopInset;
};

State& Current()
{
    return PerRun<State>::Get();
}

}

int Width()
{
    return Current().width;
}

int Height()
{
    return Current().height;
}

Vec2 Size()
{
    return {Width(), Height()};
}

float Aspect()
{
    // Every test of whether a camera sees something asks for this.
    const State& state = Current();
    return static_cast<float>(state.width) / static_cast<float>(state.height);
}

ScreenArea SafeArea()
{
    // With a screen of 540 by 960 and a right-top inset of (0, 40), max is (540, 920).
    return {Current().leftBottomInset, Size() - Current().rightTopInset};
}

void SetSize(int width, int height)
{
    // At least 1, so that Aspect never divides by zero.
    Current().width = std::max(width, 1);
    Current().height = std::max(height, 1);
}

void SetInsets(Vec2 leftBottom, Vec2 rightTop)
{
    Current().leftBottomInset = leftBottom;
    Current().rightTopInset = rightTop;
}

}
