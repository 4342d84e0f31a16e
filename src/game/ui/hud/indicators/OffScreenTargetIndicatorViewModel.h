#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Dustreach::UI {

/// One marker: what it shows and what it follows. The targets are scene objects that a run may destroy at any time.
class OffScreenTargetIndicatorViewModel final : public ViewModel {
public:
    OffScreenTargetIndicatorViewModel(Asset<Sprite> targetSprite, SceneObject& target, Camera* mainCamera,
        RectTransform& canvasRectTransform, float canvasScaleFactor);

    [[nodiscard]] const Asset<Sprite>& TargetSprite() const { return _targetSprite; }
    /// Tests false once the target is gone.
    [[nodiscard]] const Handle<SceneObject>& Target() const { return _target; }
    [[nodiscard]] const Handle<Camera>& MainCamera() const { return _mainCamera; }
    [[nodiscard]] const Handle<RectTransform>& CanvasRectTransform() const { return _canvasRectTransform; }
    /// As it was when the marker was made.
    [[nodiscard]] float CanvasScaleFactor() const { return _canvasScaleFactor; }

    [[nodiscard]] bool Follows(const SceneObject& target) const { return _target && _target.Get() == &target; }

private:
    Asset<Sprite> _targetSprite;
    Handle<SceneObject> _target;
    Handle<Camera> _mainCamera;
    Handle<RectTransform> _canvasRectTransform;
    float _canvasScaleFactor;
};

}
