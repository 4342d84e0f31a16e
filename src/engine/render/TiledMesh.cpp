#include "engine/render/TiledMesh.h"

namespace Engine {

Mesh& TiledMesh::At(Vec3 position, Surface surface)
{
    Mesh& tile = TileAt(position, surface);
    tile.BeginPart(surface);
    return tile;
}

void TiledMesh::Add(const Mesh& mesh, const Mat4& transform, Color tint)
{
    const Vec3 center = transform * Vec4(mesh.LocalBounds().Center(), 1.0f);
    for (const MeshPart& part : mesh.Parts()) {
        Mesh& tile = TileAt(center, part.surface);
        tile.BeginPart(part.surface, part.texture);
        tile.Append(mesh, part, transform, tint);
    }
}

void TiledMesh::Add(const TiledMesh& other, const Mat4& transform)
{
    // Each tile makes room once for all that comes to it, rather than doubling its room as it grows.
    std::map<Mesh*, std::pair<size_t, size_t>> incoming;
    for (const auto& [key, tile] : other._tiles) {
        const Vec3 center = transform * Vec4(tile->LocalBounds().Center(), 1.0f);
        for (const MeshPart& part : tile->Parts()) {
            auto& [vertices, indices] = incoming[&TileAt(center, part.surface)];
            const auto [first, end] = tile->VertexRange(part);
            vertices += end - first;
            indices += part.indexCount;
        }
    }
    for (const auto& [mesh, room] : incoming) {
        mesh->Reserve(room.first, room.second);
    }
    for (const auto& [key, tile] : other._tiles) {
        Add(*tile, transform);
    }
}

void TiledMesh::Free()
{
    for (const auto& [key, tile] : _tiles) {
        tile->Free();
    }
    _tiles.clear();
}

void TiledMesh::LetGoOnceSent()
{
    for (const auto& [key, tile] : _tiles) {
        tile->LetGoOnceSent();
    }
}

bool TiledMesh::IsLost() const
{
    return std::ranges::any_of(_tiles, [](const auto& entry) { return entry.second->IsLost(); });
}

void TiledMesh::Submit(IMeshSink& sink, const Mat4& transform) const
{
    for (const auto& [key, tile] : _tiles) {
        sink.Add(*tile, transform);
    }
}

Mesh& TiledMesh::TileAt(Vec3 position, Surface surface)
{
    Ref<Mesh>& tile = _tiles[{FloorToInt(position.x / _tileSize), FloorToInt(position.z / _tileSize), surface}];
    if (!tile) {
        tile = Make<Mesh>();
    }
    return *tile;
}

}
