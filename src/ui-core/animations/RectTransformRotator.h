#pragma once

#include "engine/Engine.h"

namespace Orvo::UICore {

/// Spins a widget: a waiting indicator, or the rays behind a prize.
class RectTransformRotator final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Optional("rotationSpeed", _rotationSpeed);
        fields.Optional("useUnscaledTime", _useUnscaledTime);
    }

private:
    void Update() override
    {
        using namespace Engine;
        const float degrees = _rotationSpeed * (_useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        Host().SetLocalRotation(glm::normalize(Host().LocalRotation() * AngleAxis(degrees, Axis::Forward)));
    }

    /// Degrees a second, anticlockwise.
    float _rotationSpeed = 80.0f;
    bool _useUnscaledTime = false;
};

}
