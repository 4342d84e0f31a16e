#pragma once

#include "engine/Engine.h"

#include <span>

namespace Engine {

ENGINE_ENUM(Key, W, A, S, D, Up, Down, Left, Right, Space, Enter, Escape, Q, Control);

enum class PointerPhase { Down, Move, Up };

/// One thing that the finger (or the mouse) did, in pixels from the bottom left of the screen.
struct PointerInput {
    PointerPhase phase;
    Vec2 position;
};

/// What the player does in this frame. The mouse is one finger.
namespace Input {

[[nodiscard]] Vec2 PointerPosition();
[[nodiscard]] bool IsPointerHeld();
[[nodiscard]] bool WasPointerPressed();
[[nodiscard]] bool WasPointerReleased();
/// In the order in which they happened, so that a tap shorter than a frame is not lost.
[[nodiscard]] std::span<const PointerInput> PointerEvents();
/// Notches turned in this frame; y is positive away from the player.
[[nodiscard]] Vec2 Wheel();

[[nodiscard]] bool IsKeyHeld(Key key);
/// Went down in this frame, however briefly.
[[nodiscard]] bool WasKeyPressed(Key key);
/// WASD and the arrows: x is positive to the right, y upward, and each is -1, 0 or 1.
[[nodiscard]] Vec2 Axes();

// The window, a test or the playtest tool sends input; the game sees it in the next frame.
void SendPointer(PointerPhase phase, Vec2 position);
void SendWheel(Vec2 notches);
void SendKey(Key key, bool isDown);
/// Lets go of the pointer and of every key, whose releases a window without focus would never hear.
void SendReleaseAll();

}

}
