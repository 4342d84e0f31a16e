/*
 * Sets up a 1080 by 1920 screen with a canvas, then lets a test place widgets from JSON, find them
 * by path and touch them. Touches pass through Send, which remembers the point and runs frames, so
 * widgets have had time to react before the test's next line. Paths start at the canvas, so a
 * widget has to be shown before it is looked up.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineTest.h"

/// An engine with one canvas on which a unit is a pixel, and a finger.
class WidgetTest : public EngineTest {
protected:
    WidgetTest()
    {
        Engine::Screen::SetSize(1080, 1920);
        _canvas = Spawn(R"({"Canvas": {}})");
    }

    /// Puts a widget on the canvas and lays it out.
    Engine::SceneObject& Show(std::string_view json)
    {
        Engine::SceneObject& widget = Spawn(json, _canvas.Get());
        RunFrames();
        return widget;
    }

    // The path must lead to an object, and to one that has a T, as the result is a reference.
    template <class T = Engine::SceneObject>
    [[nodiscard]] T& Named(std::string_view path) const
    {
        const Engine::Handle<Engine::SceneObject> object = _canvas->Resolve(path);
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            return *object;
        } else {
            return object->Get<T>();
        }
    }

    /// Left, bottom, width and height on the screen.
    [[nodiscard]] Engine::Vec4 Box(std::string_view path) const
    {
        const Engine::Rect bounds = Named<Engine::RectTransform>(path).WorldBounds();
        return {bounds.min, bounds.Size()};
    }

    [[nodiscard]] Engine::Vec2 CenterOf(std::string_view path) const
    {
        return Named<Engine::RectTransform>(path).WorldCenter();
    }

    void Press(Engine::Vec2 point) { Send(Engine::PointerPhase::Down, point); }
    void Release() { Send(Engine::PointerPhase::Up, _finger); }
    void Slide(Engine::Vec2 distance, int frames = 5)
    {
        // Send moves _finger, so the start is kept apart; otherwise the distances would add up. A
        // distance of 100 in 5 frames visits 20, 40, 60, 80 and 100.
        const Engine::Vec2 start = _finger;
        for (int frame = 1; frame <= frames; ++frame) {
            Send(Engine::PointerPhase::Move, start + distance * static_cast<float>(frame) / static_cast<float>(frames));
        }
    }
    void Tap(std::string_view path)
    {
        Press(CenterOf(path));
        Release();
    }

    Engine::Handle<Engine::SceneObject> _canvas;

private:
    void Send(Engine::PointerPhase phase, Engine::Vec2 point)
    {
        _finger = point;
        Engine::Input::SendPointer(phase, point);
        RunFrames();
    }

    Engine::Vec2 _finger;
};
