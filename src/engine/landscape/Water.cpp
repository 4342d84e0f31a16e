/*
 * Paints water as a flat sheet at one level and puts walls around it, with gaps where floors
 * cross. The visible shore comes from Distance, which strays inward from the area by noise, while
 * the walls follow the plain area. Walls are built once on creation; painting works tile by tile
 * on the lattice that the ground uses.
 */
#include "engine/landscape/Water.h"

#include "engine/landscape/Lattice.h"
#include "engine/landscape/Noise.h"
#include "engine/landscape/Surroundings.h"

namespace Engine {

namespace {

constexpr float DeepestFromShore = 3.0f;
constexpr float WallHeight = 1.0f;
/// People stop this far up the bank, where the ground is still level.
constexpr float WallDistance = 0.3f;

/// The stretches of a line whose middles pass a test.
void AddStretches(std::vector<Polyline>& stretches, const Polyline& line, const std::function<bool(Vec2)>& isKept)
{
    constexpr float Step = 0.5f;
    const Polyline points = Subdivided(line, Step);
    for (size_t index = 1; index < points.size(); ++index) {
        // Testing the middle decides each piece as a whole, so a gap is accurate to about half a
        // step. A line of fewer than two points yields nothing.
        if (isKept((points[index - 1] + points[index]) * 0.5f)) {
            stretches.push_back({points[index - 1], points[index]});
        }
    }
}

}

Water::Water()
{
    SetCastsShadow(false);
}

void Water::Describe(Fields& fields)
{
    fields.Add("area", _area);
    fields.Optional("color", _colors);
    LandscapeRule::Describe(fields);
}

// The shore only ever strays inward, so the wall around the area is always on dry land.
float Water::Distance(Vec2 point) const
{
    // The noise adds 0 to 0.7 to the fixed 0.3, so the shore lies between 0.3 and 1.0 inside the
    // area's edge.
    return _area.Distance(point) + WallDistance + Noise(point, 3.0f, _seed + 60) * 0.7f;
}

void Water::OnCreate()
{
    const Surroundings surroundings(*this);
    std::vector<Polyline> walls;
    // The area's edge is left open where a floor covers it; the loop below then walls the floor's
    // own edges wherever they run over the water or close to it, so nobody steps off sideways.
    AddStretches(
        walls, _area.Edge(), [&](Vec2 point) { return surroundings.DistanceTo({Footprint::Floor}, point) > 0.0f; });
    for (const Polyline& floorEdge : surroundings.EdgesOf(Footprint::Floor)) {
        AddStretches(walls, floorEdge, [this](Vec2 point) { return _area.Distance(point) < WallDistance; });
    }
    AddWalls(walls, WallHeight);
}

void Water::PaintTile(Mesh& mesh, Vec2 corner) const
{
    const std::vector<Vec2> corners = LatticeCorners(corner, GroundCellsPerTile);
    std::vector<float> distances(corners.size());
    std::vector<bool> isHidden(corners.size());
    for (size_t index = 0; index < corners.size(); ++index) {
        distances[index] = Distance(corners[index]);
        isHidden[index] = distances[index] > 0.0f;
    }
    const auto vertexAt = [&](size_t index) {
        const Vec2 point = corners[index];
        // Taking the nearest water of all lets two overlapping ponds share one depth, with no
        // shallow seam where they meet.
        const float distance = std::min(distances[index], GetSurroundings().DistanceTo({Footprint::Water}, point));
        const float depth = WaterLevel - GroundHeight(distance);
        // Dividing by the depth one metre in turns depth into metres from the shore: at distance
        // -2 the ground is at -1.12, the depth is 0.9, and 0.9 / 0.45 gives 2. Corners on land
        // come out negative.
        const float fromShore = depth / (WaterLevel - GroundHeight(-1.0f));
        const Color color = _colors.Evaluate(fromShore / DeepestFromShore);
        return Vertex{
            .position = OnGround(point, WaterLevel), .normal = Axis::Up, .color = Pack(color), .uv = {fromShore, 0.0f}};
    };
    mesh.BeginPart(Surface::Water);
    AddLattice(mesh, corner, GroundCellsPerTile, isHidden, vertexAt);
}

}
