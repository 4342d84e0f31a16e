/*
 * Looks up the active scene's gameplay context and switches the interface to overlay mode on its
 * main camera, or on a null camera when there is no such context.
 */
#include "game/ui/items/CameraMode.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/models/IModelsHolder.h"
#include "game/models/UIModel.h"

namespace Dustreach::UI {

void LeaveCameraMode(const IModelsHolder& models)
{
    const auto* context = models.Get<ScenesModel>().TryGetActiveSceneContext<GameplaySceneContext>(true);
    models.Get<UIModel>().SwitchToOverlayMode(context ? &context->Cameras()->Main() : nullptr);
}

}
