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
    /// What a ring has whatever the line's places: the length of its spokes before the steepness shortens them, and
    /// how it is coloured.
    struct Ring {
        float girth;
        PackedColor color;
        uint8_t emission;
    };

    /// The rings' vertices, and the tip's after them.
    void WriteRings(const LineRenderer& line, std::span<Vertex> vertices);
    void JoinRings(uint32_t ringsCount);
    /// Worked out again only when the line's width or colours, or its number of points, change.
    [[nodiscard]] std::span<const Ring> RingsFor(const LineRenderer& line);

    int _verticeCount = 6;
    /// From this share of its length on, the tube shines by itself.
    float _glowsFrom = 1.0f;
    Ref<Mesh> _mesh;
    /// For a line of one more point than there are rings, and the tip's colour after them.
    std::vector<Ring> _rings;
    PackedColor _tipColor{};
    /// The line's count of changes to its look when the rings were worked out.
    uint32_t _ringsLook = 0;
};

}
