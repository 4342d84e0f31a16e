/*
 * Fits the orthographic size to the screen's shape, once at construction and again on each
 * resolution change, then raises `Recalculated`.
 */
#include "game/gameplay/camera/CameraFieldOfViewAdjuster.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/screen/ScreenResolution.h"

namespace MainLayer {

CameraFieldOfViewAdjuster::CameraFieldOfViewAdjuster(Engine::Camera& camera, float referenceSize, float fold2Size)
    : _camera(camera)
    , _referenceSize(referenceSize)
    , _slope((referenceSize - fold2Size) / (ReferenceAspectRatio - Fold2AspectRatio))
    , _intercept(fold2Size - _slope * Fold2AspectRatio)
{
    RecalculateFieldOfView();
    Orvo::ScreenResolution::Changed().Subscribe(this, &CameraFieldOfViewAdjuster::RecalculateFieldOfView);
}

void CameraFieldOfViewAdjuster::RecalculateFieldOfView()
{
    const Engine::Vec2 screen = Engine::Screen::Size();
    // With sizes 10 and 12 the slope is about -19.8, so ratio 0.5 gives roughly 9.25 and the
    // maximum keeps it at 10.
    _camera->SetOrthographicSize(std::max(_referenceSize, GetFieldOfView(screen.x / screen.y)));
    Recalculated.Raise();
}

}
