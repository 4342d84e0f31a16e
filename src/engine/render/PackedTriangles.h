#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// A mesh's vertices and triangles deflated, for one that waits to be drawn: the far tiles of a scene's merged
/// landscape keep about a quarter of their room this way until a view first reaches them.
class PackedTriangles {
public:
    [[nodiscard]] static PackedTriangles Pack(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    /// Fills both lists, as they were packed.
    void Unpack(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;

private:
    std::vector<uint8_t> _vertices;
    std::vector<uint8_t> _indices;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
};

}
