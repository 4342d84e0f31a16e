/*
 * Places one mesh by its object's world matrix; without a mesh, nothing is submitted.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const
{
    return _mesh ? _mesh->LocalBounds().Transformed(Host().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Submit(IMeshSink& sink)
{
    if (_mesh) {
        sink.Add(*_mesh, Host().WorldMatrix());
    }
}

}
