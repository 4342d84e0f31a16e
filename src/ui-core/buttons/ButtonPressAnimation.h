#pragma once

#include "engine/animation/Tween.h"

namespace Orvo::UI {

/// Shrinks an object under the finger and lets it spring back; at once while the game is paused.
class ButtonPressAnimation final : public Engine::Object {
public:
    static constexpr float ResizeAnimationDuration = 0.2f;
    static constexpr float PressedButtonScale = 0.9f;
    static constexpr float DefaultButtonScale = 1.0f;

    explicit ButtonPressAnimation(Engine::SceneObject& resizingTransform)
        : _resizingTransform(resizingTransform)
    {
    }

    void PlayForward();
    void PlayBackwards(const std::function<void()>& callback);
    /// Stops, and leaves the object at its usual size.
    void Reset();

private:
    void ResizeTo(float scale, const std::function<void()>& callback);

    Engine::Handle<Engine::SceneObject> _resizingTransform;
    Engine::Tween _animation;
};

}
