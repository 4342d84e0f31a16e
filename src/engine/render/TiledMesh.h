#pragma once

#include "engine/render/CullingBlocks.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Still triangles, kept in square tiles so that only the tiles in view are drawn, each in one call. Each triangle
/// goes to the cell of a tile where its middle lies, and each cell is a part of the tile's mesh of its own, culled by
/// its own box, so that a tile at the edge of a view sends only the cells that reach into it.
class TiledMesh {
public:
    /// A tile is drawn in a call for each run of its cells in view, so that a wide tile of small cells costs few calls
    /// and sends little beside a view.
    static constexpr float DefaultTileSize = 16.0f;
    /// Cells along a side of a tile, a power of two. Those of a tile that are in view side by side mostly share one
    /// call.
    static constexpr int CellsPerSide = 8;
    /// Cells are cut in height too, into layers of this: what stands high beside the top of a view, or leans out of
    /// it, is then left out of it by the layer.
    static constexpr float LayerHeight = 3.0f;
    /// Tiles along a side of a block, which a view tests before the tiles in it.
    static constexpr int TilesPerBlock = 2;

    /// The place of a cell, given by its column and row on a grid, among the `side` x `side` cells of its square of
    /// that grid (`side` a power of two). The places wind through the square so that each step goes to a neighbour
    /// and each aligned block of 2 x 2, 4 x 4 and so on comes whole, one cell after the other: cells that are in view
    /// side by side mostly do, and so do their triangles in a mesh that follows this order.
    [[nodiscard]] static int WindingPlace(int cellX, int cellZ, int side = CellsPerSide);

    /// Visits each triangle of a part with its middle moved by the transform, and its three corners: a triangle goes
    /// to the cell where its middle lies, however far it reaches beyond it.
    template <class Visit>
    static void ForEachTriangleByMiddle(const Mesh& mesh, const MeshPart& part, const Mat4& transform, Visit&& visit)
    {
        const std::span<const uint32_t> corners = mesh.Indices().subspan(part.firstIndex, part.indexCount);
        const std::span<const Vertex> vertices = mesh.Vertices();
        for (size_t corner = 0; corner + 2 < corners.size(); corner += 3) {
            const Vec3 middle = (vertices[corners[corner]].position + vertices[corners[corner + 1]].position
                                    + vertices[corners[corner + 2]].position)
                / 3.0f;
            visit(Vec3(transform * Vec4(middle, 1.0f)), corners.subspan(corner, 3));
        }
    }

    explicit TiledMesh(float tileSize = DefaultTileSize)
        : _tileSize(tileSize)
        , _blocks(tileSize * TilesPerBlock)
    {
    }

    /// The mesh to add to for something that stands at that place, which goes whole to that place's cell.
    [[nodiscard]] Mesh& At(Vec3 position, Surface surface = Surface::Opaque);
    /// Adds a moved copy of a mesh, its triangles shared out among the cells.
    void Add(const Mesh& mesh, const Mat4& transform, Color tint = Color::White());
    /// Adds moved copies of all of another's triangles.
    void Add(const TiledMesh& other, const Mat4& transform);
    void Clear();
    /// Empties it, and gives its tiles' room back at once.
    void Free();
    /// Its tiles let go of their triangles once they are on the GPU (`Mesh::LetGoOnceSent`), and keep them packed
    /// until then. Nothing can be added after this, until it is cleared.
    void LetGoOnceSent();
    /// True when a tile that let go of its triangles has lost them on the GPU too, so that all must be built again.
    [[nodiscard]] bool IsLost() const;
    void Submit(IMeshSink& sink, const Mat4& transform);

private:
    /// Column, row and layer of a cell.
    using Key = std::tuple<int, int, int, Surface>;
    /// Column and row of a tile, which holds all the layers of its cells.
    using TileKey = std::tuple<int, int, Surface>;
    /// Where one mesh's triangles go: a cell, and the corners of those that lie in it.
    struct Share {
        Key cell;
        std::vector<uint32_t> corners;
    };
    /// A tile's box and those of its cells, in the world, worked out once it is taken for a transform.
    struct Placement {
        bool isPlaced = false;
        Bounds bounds;
        std::vector<Bounds> parts;
    };

    [[nodiscard]] Key CellOf(Vec3 position, Surface surface) const;
    [[nodiscard]] Mesh& CellMesh(const Key& cell);
    [[nodiscard]] std::vector<Share> ShareOut(const Mesh& mesh, const MeshPart& part, const Mat4& transform) const;
    /// Joins the cells of each tile into one mesh, a part for each cell.
    void JoinCells();
    [[nodiscard]] const Placement& PlacementOf(size_t tile, const Mesh& mesh, const Mat4& transform);

    float _tileSize;
    /// While it is being built.
    std::map<Key, Ref<Mesh>> _cells;
    std::map<TileKey, Ref<Mesh>> _tiles;
    /// The tiles, in their order.
    CullingBlocks _blocks;
    /// Side by side with the tiles, for the transform that they were last submitted with.
    std::vector<Placement> _placements;
    std::optional<Mat4> _placedBy;
};

}
