#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/PhasedComponent.h"

namespace Engine {

/// A point of view that its scene's `CameraBrain` can take. Of the enabled ones, that with the highest priority is
/// live; among equals, the one enabled last.
class VirtualCamera final : public Component {
public:
    /// Keeps, from now on, the offset from the target that it has at this moment, so place it first. It never turns by
    /// itself. With no target it stays where it is.
    void Follow(SceneObject* target);
    [[nodiscard]] SceneObject* Target() const { return _target.Get(); }
    /// Sets its pose at once, without damping.
    void Place(Vec3 position, Quat rotation);

    /// How far from its target it keeps: what content or `SetDistance` said, or else the length of its offset.
    [[nodiscard]] float Distance() const { return _distance.value_or(glm::length(_offset)); }
    /// It glides there along its offset.
    void SetDistance(float distance) { _distance = distance; }
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    void SetPriority(int priority) { _priority = priority; }
    /// The seconds of the blends to it and, once it is switched off, away from it, in place of the brain's.
    void SetBlends(std::optional<float> in, std::optional<float> out);

    void Describe(Fields& fields) override;

private:
    friend class CameraBrain;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);

    float _fieldOfView = 40.0f;
    int _priority = 0;
    std::optional<float> _distance;
    /// The seconds in which it closes about two thirds of its lag behind the target, and behind a new distance.
    float _damping = 0.12f;
    float _zoomDamping = 0.45f;
    std::optional<float> _blendIn;
    std::optional<float> _blendOut;
    Handle<SceneObject> _firstTarget;

    Handle<SceneObject> _target;
    /// Where it takes the target to be.
    Vec3 _anchor{0.0f};
    Vec3 _offset{0.0f};
};

/// Moves the `Camera` of its object to the live virtual camera, and blends when another goes live. Switching it off and
/// on again cuts.
class CameraBrain final : public PhasedComponent<Phase::Cameras> {
public:
    [[nodiscard]] VirtualCamera* Live() const { return _live.Get(); }
    [[nodiscard]] bool IsBlending() const { return _blendAge < _blendSeconds; }

    void Describe(Fields& fields) override;

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView;
    };

    void OnEnable() override;
    void Step() override;
    [[nodiscard]] VirtualCamera* TrackAndChoose();
    void SwitchTo(VirtualCamera& camera);
    void Show(const View& view);

    float _defaultBlendSeconds = 0.8f;
    Ease _ease = Ease::InOutSine;

    Handle<VirtualCamera> _live;
    /// Remembered, because the live camera may be destroyed before the blend away from it begins.
    std::optional<float> _liveBlendOut;
    std::optional<View> _shown;
    View _blendStart{};
    float _blendSeconds = 0.0f;
    float _blendAge = 0.0f;
};

}
