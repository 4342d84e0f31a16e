/*
 * Stores what one marker shows and follows; the scale factor is a plain copy, so a canvas that is
 * rescaled later needs a new marker.
 */
#include "game/ui/hud/indicators/OffScreenTargetIndicatorViewModel.h"

#include "engine/render/Camera.h"

namespace Dustreach::UI {

OffScreenTargetIndicatorViewModel::OffScreenTargetIndicatorViewModel(Asset<Sprite> targetSprite, SceneObject& target,
    Camera* mainCamera, RectTransform& canvasRectTransform, float canvasScaleFactor)
    : _targetSprite(std::move(targetSprite))
    , _target(&target)
    , _mainCamera(mainCamera)
    , _canvasRectTransform(&canvasRectTransform)
    , _canvasScaleFactor(canvasScaleFactor)
{
}

}
