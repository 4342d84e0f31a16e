#pragma once

#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace MainLayer {

/// Widens an orthographic view on screens that are narrower than the reference one.
class CameraFieldOfViewAdjuster final : public Engine::Object {
public:
    static constexpr float ReferenceAspectRatio = 0.46205357f;
    /// The cover screen of a folding phone.
    static constexpr float Fold2AspectRatio = 0.36106196f;

    CameraFieldOfViewAdjuster(Engine::Camera& camera, float referenceSize, float fold2Size);

    Engine::Event<> Recalculated;

    void RecalculateFieldOfView();
    /// On the line through the two sizes, also below the reference one.
    [[nodiscard]] float GetFieldOfView(float aspect) const { return _slope * aspect + _intercept; }
    void Dispose() { EndSubscriptions(); }

private:
    Engine::Handle<Engine::Camera> _camera;
    float _referenceSize;
    float _slope;
    float _intercept;
};

}
