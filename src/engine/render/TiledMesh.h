#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Still triangles, kept in square tiles so that only the tiles in view are drawn, each in one call.
class TiledMesh {
public:
    static constexpr float DefaultTileSize = 8.0f;

    explicit TiledMesh(float tileSize = DefaultTileSize)
        : _tileSize(tileSize)
    {
    }

    /// The mesh to add to for something that stands at that place.
    [[nodiscard]] Mesh& At(Vec3 position, Surface surface = Surface::Opaque);
    /// Adds a moved copy of a mesh.
    void Add(const Mesh& mesh, const Mat4& transform, Color tint = Color::White());
    /// Adds moved copies of all of another's tiles.
    void Add(const TiledMesh& other, const Mat4& transform);
    void Clear() { _tiles.clear(); }
    /// Empties it, and gives its tiles' room back at once.
    void Free();
    /// Its tiles let go of their triangles once they are on the GPU (`Mesh::LetGoOnceSent`).
    void LetGoOnceSent();
    /// True when a tile that let go of its triangles has lost them on the GPU too, so that all must be built again.
    [[nodiscard]] bool IsLost() const;
    void Submit(IMeshSink& sink, const Mat4& transform) const;

private:
    [[nodiscard]] Mesh& TileAt(Vec3 position, Surface surface);

    float _tileSize;
    std::map<std::tuple<int, int, Surface>, Ref<Mesh>> _tiles;
};

}
