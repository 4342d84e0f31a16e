#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"

namespace Dustreach::UI {

/// Gives a button a double heartbeat every few seconds, unless a finger is on it. It belongs on the button's own
/// object: anywhere inside that, it would take the presses.
class PulsationAnimation final : public Engine::Widget, public Engine::IPressHandler {
public:
    static constexpr float PulsationCooldown = 2.0f;

private:
    void OnEnable() override { Rearm(); }
    void OnDisable() override { Stop(); }
    void Update() override;
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override { Rearm(); }

    void Rearm();
    void Stop();

    Engine::Tween _pulsationAnimation;
    float _nextPulsationTime = 0.0f;
    bool _isUnderPointer = false;
};

}
