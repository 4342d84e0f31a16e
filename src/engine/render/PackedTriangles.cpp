#include "engine/render/PackedTriangles.h"

#include <zlib.h>

namespace Engine {

namespace {

/// The fastest level: a tile is deflated to about a quarter, and a thread takes a scene's waiting tiles in a few
/// hundredths of a second.
constexpr int Level = 1;

std::vector<uint8_t> Deflate(std::span<const std::byte> bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> deflated(size);
    if (compress2(deflated.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uLong>(bytes.size()), Level)
        != Z_OK) {
        throw std::runtime_error("A mesh's triangles could not be packed");
    }
    // The bound is about the size of what came in, so the list is made anew to its size rather than cut.
    return {deflated.begin(), deflated.begin() + static_cast<std::ptrdiff_t>(size)};
}

void Inflate(const std::vector<uint8_t>& deflated, std::span<std::byte> into)
{
    uLongf size = static_cast<uLongf>(into.size());
    if (uncompress(reinterpret_cast<Bytef*>(into.data()), &size, deflated.data(), static_cast<uLong>(deflated.size()))
            != Z_OK
        || size != into.size()) {
        throw std::logic_error("A mesh's packed triangles do not unpack to what was packed");
    }
}

}

PackedTriangles PackedTriangles::Pack(std::span<const Vertex> vertices, std::span<const uint32_t> indices)
{
    PackedTriangles packed;
    packed._vertexCount = vertices.size();
    packed._indexCount = indices.size();
    packed._vertices = Deflate(std::as_bytes(vertices));
    packed._indices = Deflate(std::as_bytes(indices));
    return packed;
}

void PackedTriangles::Unpack(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const
{
    vertices.resize(_vertexCount);
    indices.resize(_indexCount);
    Inflate(_vertices, std::as_writable_bytes(std::span(vertices)));
    Inflate(_indices, std::as_writable_bytes(std::span(indices)));
}

}
