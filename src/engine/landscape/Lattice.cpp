#include "engine/landscape/Lattice.h"

#include "engine/landscape/Noise.h"
#include "engine/landscape/Surroundings.h"

namespace Engine {

namespace {

/// How far a corner may stray, as a share of a cell.
constexpr float Unevenness = 0.5f;
constexpr float BankSlope = 0.45f;
/// Decals lie on the ground's own cells, every one of them: where two lie on cells of other sizes, a triangle of the
/// lower one that reaches into the next cell of the ground's squares may be drawn over the upper one there. Their
/// edges are ragged anyway, and finer cells showed no more of it.
constexpr int DecalCellsPerTile = GroundCellsPerTile;
constexpr float DecalHeight = 0.008f;
constexpr float DecalDistanceFromWater = 1.0f;

}

std::vector<Vec2> LatticeCorners(Vec2 tileCorner, int cellsPerSide)
{
    const float cellSize = LandscapeRule::TileSize / static_cast<float>(cellsPerSide);
    const glm::ivec2 origin = glm::round(tileCorner / cellSize);
    const int side = cellsPerSide + 1;
    std::vector<Vec2> corners;
    corners.reserve(static_cast<size_t>(side * side));
    for (int index = 0; index < side * side; ++index) {
        const glm::ivec2 cell = origin + glm::ivec2(index % side, index / side);
        const Vec2 stray = (Vec2(CellValue(cell, 1), CellValue(cell, 2)) - 0.5f) * Unevenness;
        corners.push_back((Vec2(cell) + stray) * cellSize);
    }
    return corners;
}

void AddLattice(Mesh& mesh, Vec2 tileCorner, int cellsPerSide, const std::vector<bool>& isHidden,
    const std::function<Vertex(size_t)>& vertexAt)
{
    const float cellSize = LandscapeRule::TileSize / static_cast<float>(cellsPerSide);
    const glm::ivec2 origin = glm::round(tileCorner / cellSize);
    const int side = cellsPerSide + 1;
    std::vector<std::optional<uint32_t>> added(isHidden.size());
    const auto addTriangle = [&](std::array<int, 3> triangle) {
        if (std::ranges::all_of(triangle, [&](int corner) { return isHidden[corner]; })) {
            return;
        }
        for (const int corner : triangle) {
            if (!added[corner]) {
                added[corner] = mesh.AddVertex(vertexAt(static_cast<size_t>(corner)));
            }
        }
        mesh.AddTriangle(*added[triangle[0]], *added[triangle[1]], *added[triangle[2]]);
    };
    for (int cell = 0; cell < cellsPerSide * cellsPerSide; ++cell) {
        const glm::ivec2 place(cell % cellsPerSide, cell / cellsPerSide);
        const int first = place.y * side + place.x;
        std::array quad{first, first + side, first + side + 1, first + 1};
        // Cutting some cells along the other diagonal keeps a grain from showing.
        std::ranges::rotate(quad, quad.begin() + (CellValue(origin + place, 3) < 0.5f ? 0 : 1));
        addTriangle({quad[0], quad[1], quad[2]});
        addTriangle({quad[0], quad[2], quad[3]});
    }
}

float GroundHeight(float distanceToWater)
{
    return std::min(WaterLevel + distanceToWater * BankSlope, 0.0f);
}

// A corner beyond the rim of its own edge is hidden however near water lies, so how far it lies into a bank is measured
// only where a triangle that is kept needs it: most of a decal's tiles lie far from its edge, and all but a few far
// from water.
void PaintDecal(Mesh& mesh, Vec2 tileCorner, const Surroundings& surroundings,
    const std::function<float(Vec2)>& distanceAt, const std::function<Color(Vec2)>& colorAt)
{
    const std::vector<Vec2> corners = LatticeCorners(tileCorner, DecalCellsPerTile);
    const auto intoBank = [&](Vec2 point) {
        return DecalDistanceFromWater - surroundings.DistanceTo({Footprint::Water}, point);
    };
    std::vector<float> distances(corners.size());
    std::vector<bool> isBanked(corners.size());
    std::vector<bool> isHidden(corners.size());
    for (size_t index = 0; index < corners.size(); ++index) {
        distances[index] = distanceAt(corners[index]);
        if (distances[index] <= DecalRim) {
            distances[index] = std::max(distances[index], intoBank(corners[index]));
            isBanked[index] = true;
        }
        isHidden[index] = distances[index] > DecalRim;
    }
    mesh.BeginPart(Surface::Decal);
    AddLattice(mesh, tileCorner, DecalCellsPerTile, isHidden, [&](size_t index) {
        const Vec2 point = corners[index];
        const float distance = isBanked[index] ? distances[index] : std::max(distances[index], intoBank(point));
        return DecalVertex(point, distance, colorAt(point));
    });
}

Vertex DecalVertex(Vec2 point, float distance, Color color)
{
    return {.position = OnGround(point, DecalHeight), .normal = Axis::Up, .color = Pack(color), .uv = {distance, 0.0f}};
}

}
