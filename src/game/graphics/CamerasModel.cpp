/*
 * Listens for scene activation and then adds each of the interface's overlay cameras to every base
 * camera of the active scene.
 */
#include "game/graphics/CamerasModel.h"

#include "engine/render/Camera.h"
#include "game/flow/ScenesModel.h"
#include "game/models/UIModel.h"

namespace Dustreach {

CamerasModel::CamerasModel(ScenesModel& scenesModel, UIModel& uiModel)
    : _scenesModel(scenesModel)
    , _uiModel(uiModel)
{
    _scenesModel.SceneActivated.Subscribe(this, &CamerasModel::StackOverlayCameras);
}

void CamerasModel::StackOverlayCameras()
{
    const SceneContext* context = _scenesModel.ActiveSceneContext();
    if (!context) {
        return;
    }
    for (const Handle<Camera>& baseCamera : context->BaseCamerasData()) {
        for (Camera* overlay : _uiModel.GetOverlayCameras()) {
            // Each pair is joined separately: two base cameras and one overlay make two calls.
            baseCamera->AddToStack(*overlay);
        }
    }
}

}
