#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh that code builds, in its object's space. Baked meshes are drawn by `Model`.
class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] const Ref<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(IMeshSink& sink) override;

private:
    Ref<Mesh> _mesh;
};

}
