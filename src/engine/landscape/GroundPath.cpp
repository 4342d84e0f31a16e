/*
 * Lays a coloured band along a rounded line and, if asked for, the wheel ruts of wagons along it.
 * AfterRead turns the points into the area from which the base class takes its bounds, tile range
 * and distances. The band is painted a tile at a time by PaintTile, while Build makes the ruts in
 * one go, calling AddRut for each wheel.
 */
#include "engine/landscape/GroundPath.h"

#include "engine/landscape/Forms.h"
#include "engine/landscape/Lattice.h"
#include "engine/landscape/Noise.h"
#include "engine/landscape/Surroundings.h"

namespace Engine {

namespace {

constexpr int PathOrder = -1;
constexpr float Raggedness = 0.4f;
constexpr float WagonGauge = 1.25f;

}

GroundPath::GroundPath()
{
    SetCastsShadow(false);
    SetSortingOrder(PathOrder);
}

void GroundPath::Describe(Fields& fields)
{
    fields.Add("points", _points);
    fields.Optional("width", _width).AtLeast(0.8);
    fields.Optional("color", _color);
    fields.Optional("ruts", _rutCount).AtLeast(0).AtMost(3);
    fields.Cloned(_area);
    LandscapeRule::Describe(fields);
}

void GroundPath::AfterRead()
{
    RequireLine(_points);
    // AddRut rounds the same points again, so the ruts follow the curve of the band.
    _area = Area::Band(Rounded(_points), _width);
}

// The colour depends on the place alone, so that two paths of one colour join without a seam.
void GroundPath::PaintTile(Mesh& mesh, Vec2 corner) const
{
    PaintDecal(
        mesh, corner, GetSurroundings(),
        [this](Vec2 point) { return Distance(point) + SignedNoise(point, 1.8f, _seed + 50) * Raggedness; },
        [this](Vec2 point) { return Shaded(_color, 1.0f + SignedNoise(point, 2.0f, 52) * 0.1f); });
}

float GroundPath::PaintReach() const
{
    // PaintTile shifts the edge by noise scaled by Raggedness, and the decal's rim lies beyond
    // that. With a smaller sum, MayPaintTile could drop tiles that the edge still touches.
    return DecalRim + Raggedness;
}

void GroundPath::Build(TiledMesh& tiles) const
{
    for (int wagon = 0; wagon < _rutCount; ++wagon) {
        // With two wagons the lanes are -0.25 and 0.25. At a width of 2.5 the wheels then run at
        // -0.9375 and 0.3125, and at -0.3125 and 0.9375.
        const float lane = (static_cast<float>(wagon) + 0.5f) / static_cast<float>(_rutCount) - 0.5f;
        for (const float wheel : {-0.5f, 0.5f}) {
            // Both wheels of a wagon share a seed, so they sway together and keep their gauge.
            AddRut(tiles, lane * (_width - WagonGauge) + wheel * WagonGauge, _seed + wagon * 7);
        }
    }
}

// A rut wanders from side to side, and thins out to nothing here and there.
void GroundPath::AddRut(TiledMesh& tiles, float offset, int seed) const
{
    constexpr float HalfWidth = 0.2f;
    // Distances are stretched, which narrows a decal's rim to suit something this thin.
    constexpr float Sharpness = 3.0f;
    const Color color = Shaded(_color, 0.78f).WithAlpha(0.7f);
    const Polyline line = InSteps(Rounded(_points), 0.9f);
    const auto acrossAt = [&](size_t index) {
        const Vec2 right = RightOf(DirectionAt(line, index));
        const Vec2 middle = line[index] + right * (offset + SignedNoise(line[index], 7.0f, seed) * 0.5f);
        const bool isEnd =
            index == 0 || index + 1 == line.size() || GetSurroundings().DistanceTo({Footprint::Water}, middle) < 1.5f;
        // At the deepest, 0.09, the middle gets -0.27 and the sides 0.33. At an end they get 0.6
        // and 1.2, so the whole cross-section lies outside the edge.
        const float depth = isEnd ? -HalfWidth : std::min(0.05f + SignedNoise(middle, 2.5f, seed + 2) * 0.2f, 0.09f);
        const float rim = (HalfWidth - depth) * Sharpness;
        return std::array{DecalVertex(middle - right * HalfWidth, rim, color),
            DecalVertex(middle, -depth * Sharpness, color), DecalVertex(middle + right * HalfWidth, rim, color)};
    };
    for (size_t index = 1; index < line.size(); ++index) {
        // A segment has six vertices of its own, three across each end, since its neighbour may
        // lie in another tile's mesh.
        Mesh& mesh = tiles.At(OnGround(line[index]), Surface::Decal);
        const auto first = static_cast<uint32_t>(mesh.Vertices().size());
        for (const size_t end : {index - 1, index}) {
            std::ranges::for_each(acrossAt(end), [&](const Vertex& vertex) { mesh.AddVertex(vertex); });
        }
        mesh.AddQuad(first, first + 3, first + 4, first + 1);
        mesh.AddQuad(first + 1, first + 4, first + 5, first + 2);
    }
}

}
