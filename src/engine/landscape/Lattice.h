#pragma once

#include "engine/landscape/Area.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Surroundings;

/// Covers one tile with slightly uneven triangles that meet those of the next tile. `vertexAt` gives each corner its
/// look, and a triangle is left out when `isHidden` holds for all three of its corners.
void AddLattice(Mesh& mesh, Vec2 tileCorner, int cellsPerSide, const std::function<Vertex(Vec2)>& vertexAt,
    const std::function<bool(const Vertex&)>& isHidden);

/// The ground and the water share one lattice, so that the foam lies exactly where the two meet.
inline constexpr int GroundCellsPerTile = 8;
inline constexpr float WaterLevel = -0.22f;
/// The height of the ground at a distance outside the nearest water; negative distances are inside it.
[[nodiscard]] float GroundHeight(float distanceToWater);

/// Paints the part of a tile where `distanceAt` is negative, and keeps off the banks of water.
void PaintDecal(Mesh& mesh, Vec2 tileCorner, const Surroundings& surroundings,
    const std::function<float(Vec2)>& distanceAt, const std::function<Color(Vec2)>& colorAt);
/// What `PaintDecal` paints on.
inline constexpr std::array DecalSurfaces{Surface::Decal};
/// A vertex of a decal, at a distance outside its edge.
[[nodiscard]] Vertex DecalVertex(Vec2 point, float distance, Color color);

}
