#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"

namespace Dustreach::UI {

/// Lets a finger that drags over this widget spin a model or an icon.
class RotatingElement final : public Engine::Widget, public Engine::IDragHandler {
public:
    void Describe(Engine::Fields& fields) override;

private:
    /// The rules for one of the two angles.
    struct Turning {
        bool isAllowed = false;
        /// In degrees either way; negative for none.
        float limit = -1.0f;
        bool isAutomatic = false;
        /// Degrees a second.
        float automaticSpeed = 0.0f;

        [[nodiscard]] float Drag(float angle, float change) const;
        [[nodiscard]] float Drift(float seconds) const { return isAutomatic ? automaticSpeed * seconds : 0.0f; }
    };

    void OnCreate() override { _initialRotation = Angles(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    [[nodiscard]] Engine::Vec3 Angles() const { return Engine::ToEuler(_target->LocalRotation()); }
    void SetAngles(Engine::Vec3 degrees) { _target->SetLocalRotation(Engine::FromEuler(degrees)); }
    [[nodiscard]] bool RotatesByItself() const { return _vertical.isAutomatic || _horizontal.isAutomatic; }
    void SwingBack();

    Engine::Handle<Engine::SceneObject> _target;
    /// Degrees for each pixel.
    float _rotationSpeed = 1.0f;
    bool _resetAfterRelease = false;
    float _resetAfterReleaseDelay = 0.3f;
    Turning _vertical;
    Turning _horizontal;

    bool _invertedYRotation = false;
    bool _rotating = false;
    Engine::Vec2 _lastDelta;
    Engine::Vec3 _initialRotation;
    Engine::Vec3 _lastRotation;
};

}
