/*
 * Turns its host in LateUpdate to the main camera's rotation, or upright along its flattened
 * forward direction; without a camera nothing changes.
 */
#include "engine/render/Billboard.h"

#include "engine/render/Camera.h"

namespace Engine {

void Billboard::Describe(Fields& fields)
{
    fields.Optional("staysUpright", _staysUpright);
}

void Billboard::LateUpdate()
{
    if (const Camera* camera = Camera::Main()) {
        const SceneObject& eye = camera->Host();
        Host().SetRotation(_staysUpright ? LookRotation(Flat(eye.Forward())) : eye.Rotation());
    }
}

}
