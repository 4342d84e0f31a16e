/*
 * Describes the cameras and the prewarming objects as optional, so a scene can omit either.
 */
#include "game/flow/scenes/SceneContext.h"

#include "engine/render/Camera.h"

namespace Dustreach {

void SceneContext::Describe(Fields& fields)
{
    fields.Optional("baseCameras", _baseCamerasData);
    fields.Optional("objectsToPrewarmShaders", _objectsToPrewarmShaders);
}

}
