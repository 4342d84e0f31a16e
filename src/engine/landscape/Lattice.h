#pragma once

#include "engine/landscape/Area.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Surroundings;

/// The corners of a tile's slightly uneven triangles, which meet those of the next tile: a row of `cellsPerSide + 1`
/// along X from the tile's lowest corner, then the next row along Z.
[[nodiscard]] std::vector<Vec2> LatticeCorners(Vec2 tileCorner, int cellsPerSide);
/// Covers the tile with those triangles, leaving out each one whose three corners are all hidden. `vertexAt` gives the
/// look of a corner, by its index, and is asked only for the corners of the triangles kept, each once.
void AddLattice(Mesh& mesh, Vec2 tileCorner, int cellsPerSide, const std::vector<bool>& isHidden,
    const std::function<Vertex(size_t)>& vertexAt);

/// The ground and the water share one lattice, so that the foam lies exactly where the two meet.
inline constexpr int GroundCellsPerTile = 8;
inline constexpr float WaterLevel = -0.22f;
/// The height of the ground at a distance outside the nearest water; negative distances are inside it.
[[nodiscard]] float GroundHeight(float distanceToWater);

/// Paints the part of a tile where `distanceAt` is negative, and keeps off the banks of water.
void PaintDecal(Mesh& mesh, Vec2 tileCorner, const Surroundings& surroundings,
    const std::function<float(Vec2)>& distanceAt, const std::function<Color(Vec2)>& colorAt);
/// Where the faint rim that the shader draws around a decal ends, outside its edge.
inline constexpr float DecalRim = 0.3f;
/// What `PaintDecal` paints on.
inline constexpr std::array DecalSurfaces{Surface::Decal};
/// A vertex of a decal, at a distance outside its edge.
[[nodiscard]] Vertex DecalVertex(Vec2 point, float distance, Color color);

}
