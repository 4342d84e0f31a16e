#pragma once

#include "engine/animation/Tween.h"

namespace Dustreach::UI {

/// Rocks an icon now and then, to draw the eye.
class ShakingAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _interval = 1.5f;
    /// In degrees.
    float _strength = 5.0f;
    float _cycleDuration = 1.5f;
    int _loopsCount = Engine::Tween::Forever;
    Engine::Quat _restRotation;
    Engine::Tween _animation;
};

}
