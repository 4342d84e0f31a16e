#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Dustreach::Gameplay {

/// Skins the world-space line beside it with a pointed tube of the line's width and colours. The tube is built only
/// for frames in which it is drawn.
class CylinderMesh final : public Renderer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(IMeshSink& sink) override;

    /// The tube around the line as it is now, in world space; empty for fewer than two points.
    Mesh& Rebuild();

private:
    /// The rings' vertices, and the tip's after them.
    void WriteRings(const LineRenderer& line, std::span<Vertex> vertices) const;
    void JoinRings(uint32_t ringsCount);

    int _verticeCount = 6;
    /// From this share of its length on, the tube shines by itself.
    float _glowsFrom = 1.0f;
    Ref<Mesh> _mesh;
};

}
