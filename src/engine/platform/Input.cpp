/*
 * Gathers input as it arrives and gives it out one frame at a time. The Send functions write to
 * the next snapshot, while the queries read the current one. In the Deliver phase the next becomes
 * current, so answers hold steady until the following Deliver, and input sent after it waits for
 * that one.
 */
#include "engine/platform/Input.h"

namespace Engine::Input {

namespace {

/// The input of one frame.
struct Snapshot {
    Vec2 pointer;
    bool isPointerHeld = false;
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;

    std::vector<PointerInput> pointerEvents;
    Vec2 wheel;
};

class State final : public Object {
public:
    State() { Frame::On(Phase::Deliver).Subscribe(this, &State::BeginFrame); }

    Snapshot current;
    Snapshot next;

private:
    void BeginFrame()
    {
        current = next;
        // Only what lasts is carried over, in the order of Snapshot's fields; pressed keys,
        // pointer events and wheel start empty.
        next = {current.pointer, current.isPointerHeld, current.heldKeys};
    }
};

const Snapshot& Current()
{
    return PerRun<State>::Get().current;
}

Snapshot& Next()
{
    return PerRun<State>::Get().next;
}

bool HasPointerEvent(PointerPhase phase)
{
    return std::ranges::count(Current().pointerEvents, phase, &PointerInput::phase) > 0;
}

float AxisOf(Key positive, Key otherPositive, Key negative, Key otherNegative)
{
    // Two keys for one direction count once: D and Right give 1, D and Left give 0.
    return static_cast<float>(IsKeyHeld(positive) || IsKeyHeld(otherPositive))
        - static_cast<float>(IsKeyHeld(negative) || IsKeyHeld(otherNegative));
}

}

Vec2 PointerPosition()
{
    return Current().pointer;
}

bool IsPointerHeld()
{
    return Current().isPointerHeld;
}

bool WasPointerPressed()
{
    return HasPointerEvent(PointerPhase::Down);
}

bool WasPointerReleased()
{
    return HasPointerEvent(PointerPhase::Up);
}

std::span<const PointerInput> PointerEvents()
{
    // The view is good only until the next Deliver, which replaces the list.
    return Current().pointerEvents;
}

Vec2 Wheel()
{
    return Current().wheel;
}

bool IsKeyHeld(Key key)
{
    return Current().heldKeys.contains(key);
}

bool WasKeyPressed(Key key)
{
    return Current().pressedKeys.contains(key);
}

Vec2 Axes()
{
    return {AxisOf(Key::D, Key::Right, Key::A, Key::Left), AxisOf(Key::W, Key::Up, Key::S, Key::Down)};
}

void SendPointer(PointerPhase phase, Vec2 position)
{
    Snapshot& next = Next();
    const bool isHeld = phase == PointerPhase::Move ? next.isPointerHeld : phase == PointerPhase::Down;
    // A second press, or the release of a press that the window never saw, is only a move.
    next.pointerEvents.push_back({isHeld == next.isPointerHeld ? PointerPhase::Move : phase, position});
    next.pointer = position;
    next.isPointerHeld = isHeld;
}

void SendWheel(Vec2 notches)
{
    Next().wheel += notches;
}

void SendKey(Key key, bool isDown)
{
    if (isDown) {
        // A repeated key-down while the key is held inserts nothing, so it is no new press. A
        // release leaves pressedKeys alone, so a tap within one frame still counts.
        if (Next().heldKeys.insert(key).second) {
            Next().pressedKeys.insert(key);
        }
    } else {
        Next().heldKeys.erase(key);
    }
}

void SendReleaseAll()
{
    if (Next().isPointerHeld) {
        // Sent as an ordinary release at the last position, so that readers of the events see the
        // press end.
        SendPointer(PointerPhase::Up, Next().pointer);
    }
    Next().heldKeys.clear();
}

}
