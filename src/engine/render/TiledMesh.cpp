/*
 * Sorts triangles by their middles into a mesh for each cell as they come in, and later joins the
 * cells of a tile into one mesh, which is what gets culled and drawn. The joining waits until
 * `Submit` or `LetGoOnceSent` needs it, and empties `_cells`. From then on `_blocks` and
 * `_placements` know a tile by its place in the order of the `_tiles` map, so these three must
 * change together.
 */
#include "engine/render/TiledMesh.h"

#include "engine/core/FreedMemory.h"

#include <bit>

namespace Engine {

namespace {

static_assert(
    std::has_single_bit(static_cast<unsigned>(TiledMesh::CellsPerSide)), "Cells wind through a tile by halves");

// With 8 cells along a side the shift is 3: cell 9 lies in tile 1, and cell -1 in tile -1, where a
// division would give 0.
int TileOf(int cell)
{
    // Rounds down also for cells at negative places.
    return cell >> std::countr_zero(static_cast<unsigned>(TiledMesh::CellsPerSide));
}

}

int TiledMesh::WindingPlace(int cellX, int cellZ, int side)
{
    // A space-filling curve: each quarter of the square is walked whole before the next, itself by quarters, turned
    // so that the walk goes on from where the last quarter ended.
    int x = cellX & (side - 1);
    // The mask brings negative cells into the square too: -1 & 7 is 7.
    int z = cellZ & (side - 1);
    int place = 0;
    // With a side of 8, cell (5, 2) is right and near at half 4, which adds 16 * 3; mirrored to
    // (2, 5) and swapped, it is (5, 2) again. At half 2 it is left and far, adding 4 * 1, and at
    // half 1 right and near, adding 3: place 55 of 0 to 63.
    for (int half = side / 2; half > 0; half /= 2) {
        const bool isRight = (x & half) != 0;
        const bool isFar = (z & half) != 0;
        // The quarters come as left near 0, left far 1, right far 3 ^ 1 = 2 and right near 3, so
        // each one borders on the next.
        place += half * half * ((isRight ? 3 : 0) ^ (isFar ? 1 : 0));
        if (!isFar) {
            if (isRight) {
                x = side - 1 - x;
                z = side - 1 - z;
            }
            std::swap(x, z);
        }
    }
    return place;
}

// What is added through the reference must be added before the next `Submit` or `LetGoOnceSent`,
// since `JoinCells` frees the cell and drops it.
Mesh& TiledMesh::At(Vec3 position, Surface surface)
{
    Mesh& cell = CellMesh(CellOf(position, surface));
    cell.BeginPart(surface);
    return cell;
}

void TiledMesh::Add(const Mesh& mesh, const Mat4& transform, Color tint)
{
    for (const MeshPart& part : mesh.Parts()) {
        for (const Share& share : ShareOut(mesh, part, transform)) {
            Mesh& cell = CellMesh(share.cell);
            cell.BeginPart(part.surface, part.texture);
            cell.Append(mesh, share.corners, transform, tint);
        }
    }
}

void TiledMesh::Add(const TiledMesh& other, const Mat4& transform)
{
    // Points into the other's meshes, which must therefore stay unchanged until the last loop is
    // done.
    struct Shared {
        const Mesh* mesh;
        const MeshPart* part;
        Share share;
    };
    std::vector<Shared> shares;
    const auto shareOut = [&](const auto& meshes) {
        for (const auto& [key, mesh] : meshes) {
            for (const MeshPart& part : mesh->Parts()) {
                for (Share& share : ShareOut(*mesh, part, transform)) {
                    shares.push_back({mesh.Get(), &part, std::move(share)});
                }
            }
        }
    };
    // The other may hold loose cells and joined tiles at once, and being const it cannot be joined
    // first, so both are read.
    shareOut(other._cells);
    shareOut(other._tiles);
    // Each cell makes room once for all that comes to it, rather than doubling its room as it grows.
    std::map<Key, std::pair<size_t, size_t>> incoming;
    std::vector<uint32_t> used;
    for (const Shared& shared : shares) {
        auto& [vertices, indices] = incoming[shared.share.cell];
        // Counts a vertex once for each share that uses it: corners 0, 1, 2, 2, 1, 3 need room for
        // 4 vertices and 6 indices.
        used.assign(shared.share.corners.begin(), shared.share.corners.end());
        std::ranges::sort(used);
        vertices += static_cast<size_t>(std::ranges::distance(used.begin(), std::ranges::unique(used).begin()));
        indices += shared.share.corners.size();
    }
    for (const auto& [cell, room] : incoming) {
        CellMesh(cell).Reserve(room.first, room.second);
    }
    for (const Shared& shared : shares) {
        Mesh& cell = CellMesh(shared.share.cell);
        cell.BeginPart(shared.part->surface, shared.part->texture);
        cell.Append(*shared.mesh, shared.share.corners, transform, Color::White());
    }
}

void TiledMesh::Clear()
{
    _cells.clear();
    _tiles.clear();
    _blocks.Clear();
    _placements.clear();
}

void TiledMesh::Free()
{
    for (const auto& [key, cell] : _cells) {
        cell->Free();
    }
    for (const auto& [key, tile] : _tiles) {
        tile->Free();
    }
    Clear();
}

void TiledMesh::LetGoOnceSent()
{
    // Only tiles let go of their triangles, so what still lies in cells has to be moved into them
    // first.
    JoinCells();
    for (const auto& [key, tile] : _tiles) {
        tile->LetGoOnceSent(Mesh::Waiting::Packed);
    }
}

bool TiledMesh::IsLost() const
{
    return std::ranges::any_of(_tiles, [](const auto& entry) { return entry.second->IsLost(); });
}

void TiledMesh::Submit(IMeshSink& sink, const Mat4& transform)
{
    JoinCells();
    // A true result makes every kept box out of date. They are only marked here, and worked out
    // again for the tiles that are taken.
    if (_blocks.Test(sink, transform)) {
        for (Placement& placement : _placements) {
            placement.isPlaced = false;
        }
    }
    size_t index = 0;
    for (const auto& [key, tile] : _tiles) {
        if (_blocks.IsTaken(index)) {
            const Placement& placement = PlacementOf(index, *tile, transform);
            sink.AddPlaced(*tile, transform, placement.bounds, placement.parts);
        }
        // Counts the tiles that are left out too, or the index would no longer match `_blocks` and
        // `_placements`.
        ++index;
    }
}

const TiledMesh::Placement& TiledMesh::PlacementOf(size_t tile, const Mesh& mesh, const Mat4& transform)
{
    Placement& placement = _placements[tile];
    if (!std::exchange(placement.isPlaced, true)) {
        placement.bounds = mesh.LocalBounds().Transformed(transform);
        placement.parts.clear();
        // One box for each part, in the order of the parts, as `DrawList::AddParts` looks them up
        // by the part's index.
        for (const MeshPart& part : mesh.Parts()) {
            placement.parts.push_back(part.bounds.Transformed(transform));
        }
    }
    return placement;
}

// With tiles of 16 a cell is 2 wide, so (-1, 4, 5) goes to column -1, row 2, layer 1. The key puts
// height after both ground axes.
TiledMesh::Key TiledMesh::CellOf(Vec3 position, Surface surface) const
{
    const float cellSize = _tileSize / static_cast<float>(CellsPerSide);
    return {FloorToInt(position.x / cellSize), FloorToInt(position.z / cellSize), FloorToInt(position.y / LayerHeight),
        surface};
}

Mesh& TiledMesh::CellMesh(const Key& cell)
{
    // The lookup enters an empty reference for a new cell. It is filled at once, as `JoinCells`
    // follows each one without a test.
    Ref<Mesh>& mesh = _cells[cell];
    if (!mesh) {
        mesh = Make<Mesh>();
    }
    return *mesh;
}

std::vector<TiledMesh::Share> TiledMesh::ShareOut(const Mesh& mesh, const MeshPart& part, const Mat4& transform) const
{
    if (part.indexCount == 0) {
        return {};
    }
    const std::span<const uint32_t> corners = mesh.Indices().subspan(part.firstIndex, part.indexCount);
    const Bounds placed = (part.bounds.IsEmpty() ? mesh.LocalBounds() : part.bounds).Transformed(transform);
    // When both ends of the placed box fall into one cell, so does every middle between them, and
    // the part goes there whole without a look at its triangles.
    if (const Key cell = CellOf(placed.min, part.surface); cell == CellOf(placed.max, part.surface)) {
        return {{cell, {corners.begin(), corners.end()}}};
    }
    std::vector<Share> shares;
    ForEachTriangleByMiddle(mesh, part, transform, [&](Vec3 middle, std::span<const uint32_t> triangle) {
        const Key cell = CellOf(middle, part.surface);
        auto share = std::ranges::find(shares, cell, &Share::cell);
        if (share == shares.end()) {
            share = shares.insert(shares.end(), {cell, {}});
        }
        share->corners.insert(share->corners.end(), triangle.begin(), triangle.end());
    });
    return shares;
}

void TiledMesh::JoinCells()
{
    // Layer by layer, and each layer along the winding: the cells in view of one layer mostly follow each other.
    std::map<TileKey, std::vector<std::pair<std::pair<int, int>, Mesh*>>> tiles;
    // The cells are small blocks, which the heap keeps once freed, while each tile takes room of its own: a scene's
    // whole landscape would be held twice by the end. Their room goes back to the system every few megabytes.
    constexpr size_t GiveBackEvery = size_t{6} << 20;
    size_t freed = 0;
    for (const auto& [cell, mesh] : _cells) {
        const auto [x, z, layer, surface] = cell;
        tiles[{TileOf(x), TileOf(z), surface}].emplace_back(std::pair(layer, WindingPlace(x, z)), mesh.Get());
    }
    for (auto& [key, cells] : tiles) {
        // Within a tile and surface no two cells share both layer and winding place, so the
        // pointers never decide the order.
        std::ranges::sort(cells);
        // A tile from an earlier join is kept, and the new cells go in after those it already has.
        Ref<Mesh>& tile = _tiles[key];
        if (!tile) {
            tile = Make<Mesh>();
        }
        size_t vertices = 0;
        size_t indices = 0;
        for (const auto& [place, cell] : cells) {
            vertices += cell->Vertices().size();
            indices += cell->Indices().size();
        }
        tile->Reserve(vertices, indices);
        for (const auto& [place, cell] : cells) {
            for (const MeshPart& part : cell->Parts()) {
                tile->AppendCulledPart(*cell, part);
            }
            // Freed as soon as it is copied, so that cells and tile are held twice for one tile at
            // a time, not for all.
            cell->Free();
        }
        freed += vertices * sizeof(Vertex) + indices * sizeof(uint32_t);
        if (freed >= GiveBackEvery) {
            GiveBackFreedMemoryNow();
            freed = 0;
        }
    }
    // With no new cells the blocks and placements stay as they are, which keeps a repeated
    // `Submit` cheap. Otherwise both are rebuilt whole, since a new tile can shift the places of
    // those after it in the map.
    if (!_cells.empty()) {
        _cells.clear();
        _blocks.Clear();
        for (const auto& [key, tile] : _tiles) {
            _blocks.Add(tile->LocalBounds());
        }
        _placements.assign(_tiles.size(), {});
    }
}

}
