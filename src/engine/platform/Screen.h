#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The part of the screen that no notch or system bar covers, in pixels from the bottom left.
struct ScreenArea {
    Vec2 min;
    Vec2 max;
};

/// The surface that the game is shown on, in real pixels. It has a size also when there is no window.
namespace Screen {

constexpr int DefaultWidth = 540;
constexpr int DefaultHeight = 960;

[[nodiscard]] int Width();
[[nodiscard]] int Height();
[[nodiscard]] Vec2 Size();
/// Width divided by height.
[[nodiscard]] float Aspect();
/// A desktop window has no notch, so there it is all of the screen.
[[nodiscard]] ScreenArea SafeArea();

/// Called by the window, or by a test in its place.
void SetSize(int width, int height);
/// How many pixels the device covers at the left and bottom, and at the right and top.
void SetInsets(Vec2 leftBottom, Vec2 rightTop);

}

}
