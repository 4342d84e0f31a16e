/*
 * Paints the ground tile by tile: faceted soil, then tufts and pebbles, then blots of colour, with
 * ragged patches as rules of their own. Signed distances steer it all: below zero is inside a
 * shape, and distances to water, floors, paths and bare patches decide how wet the soil looks and
 * where details may go. Noise and random streams are seeded by the rule's seed plus an offset for
 * each use, so that the layers do not repeat each other's pattern.
 */
#include "engine/landscape/Ground.h"

#include "engine/landscape/Forms.h"
#include "engine/landscape/Lattice.h"
#include "engine/landscape/Noise.h"
#include "engine/landscape/Surroundings.h"

namespace Engine {

namespace {

// Blots lie under patches, and patches under paths.
constexpr int BlotOrder = -3;
constexpr int PatchOrder = -2;

constexpr float ColorDriftSize = 9.0f;
/// How much lighter or darker than its neighbours a triangle of the ground may be.
constexpr float FacetContrast = 0.012f;
constexpr float TuftHeight = 0.36f;
constexpr float PebbleRadius = 0.11f;

/// Noise keeps near its middle, so it is stretched to reach both ends of a gradient.
Color DriftingColor(const Gradient& colors, Vec2 point, int seed)
{
    return colors.Evaluate(0.5f + SignedNoise(point, ColorDriftSize, seed));
}

}

void GroundBlots::Describe(Fields& fields)
{
    fields.Add("color", color);
    fields.Optional("coverage", coverage).AtLeast(0).AtMost(1);
    fields.Optional("size", size).AtLeast(1);
}

void GroundDetail::Describe(Fields& fields)
{
    fields.Add("color", colors);
    fields.Optional("density", density).AtLeast(0).AtMost(4);
    fields.Optional("scale", scale);
}

Ground::Ground()
{
    SetCastsShadow(false);
    SetSortingOrder(BlotOrder);
}

void Ground::Describe(Fields& fields)
{
    fields.Add("area", _area);
    fields.Add("color", _colors);
    fields.Optional("blots", _blots);
    fields.Optional("tufts", _tufts);
    fields.Optional("pebbles", _pebbles);
    LandscapeRule::Describe(fields);
}

void Ground::OnCreate()
{
    // People walk on a flat box at height 0, whatever height AddSoil gives the soil.
    AddWalkableBox(_area.Min(), _area.Max(), 0.0f);
}

void Ground::PaintTile(Mesh& mesh, Vec2 corner) const
{
    AddSoil(mesh, corner);
    AddTufts(mesh, corner);
    AddPebbles(mesh, corner);
    for (int index = 0; index < std::ssize(_blots); ++index) {
        // AddBlots also uses this seed plus 2 and plus 4, so steps of 10 keep the noise of
        // different blots apart.
        AddBlots(mesh, corner, _blots[index], _seed + 100 + index * 10);
    }
}

void Ground::AddSoil(Mesh& mesh, Vec2 corner) const
{
    const std::vector<Vec2> corners = LatticeCorners(corner, GroundCellsPerTile);
    std::vector<bool> isHidden(corners.size());
    for (size_t index = 0; index < corners.size(); ++index) {
        // Corners outside the area are marked as hidden, which is how the soil keeps to its shape.
        isHidden[index] = Distance(corners[index]) > 0.0f;
    }
    const auto vertexAt = [&](size_t index) {
        const Vec2 point = corners[index];
        const float toWater = GetSurroundings().DistanceTo({Footprint::Water}, point);
        // Soil darkens towards water: a factor of 0.74 at the edge, 0.87 at 0.6 away, and full
        // colour from 1.2.
        const float wetness = Lerp(0.74f, 1.0f, InverseLerp(0.0f, 1.2f, toWater));
        const Color color = Shaded(DriftingColor(_colors, point, _seed), wetness);
        return Vertex{OnGround(point, GroundHeight(toWater)), Axis::Up, Pack(color)};
    };
    // The lattice is built in a mesh of its own first, because its triangles are then split up:
    // each gets three new vertices with one shared normal and one shade, for a faceted look.
    Mesh smooth;
    AddLattice(smooth, corner, GroundCellsPerTile, isHidden, vertexAt);

    RandomStream random = RandomAt(corner, _seed);
    for (size_t first = 0; first < smooth.Indices().size(); first += 3) {
        const auto at = [&](size_t offset) { return smooth.Vertices()[smooth.Indices()[first + offset]]; };
        const Vec3 normal = Normalized(glm::cross(at(1).position - at(0).position, at(2).position - at(0).position));
        const Color facet = Varied(Color::White(), random, FacetContrast);
        const auto add = [&](const Vertex& vertex) {
            return mesh.AddVertex({vertex.position, normal, Pack(Unpack(vertex.color) * facet)});
        };
        const std::array corners{add(at(0)), add(at(1)), add(at(2))};
        mesh.AddTriangle(corners[0], corners[1], corners[2]);
    }
}

void Ground::AddBlots(Mesh& mesh, Vec2 corner, const GroundBlots& blots, int seed) const
{
    // More coverage lowers the bar that the noise must pass: 0.74 at none, 0.62 at 0.25, and 0.26
    // at full.
    const float threshold = Lerp(0.74f, 0.26f, blots.coverage);
    const auto distanceAt = [&](Vec2 point) {
        // Scaling by the blot's size turns the margin of noise into a rough distance. With size 6
        // and a threshold of 0.62, noise of 0.7 gives -0.48, which is inside.
        const float inNoise = (threshold - Noise(point, blots.size, seed)) * blots.size;
        // The larger distance wins, so a blot ends 0.5 short of the ground's edge. PaintReach
        // promises 0 and relies on this.
        return std::max(inNoise + SignedNoise(point, 1.2f, seed + 2) * 0.25f, Distance(point) + 0.5f);
    };
    PaintDecal(mesh, corner, GetSurroundings(), distanceAt,
        [&](Vec2 point) { return Shaded(blots.color, 1.0f + SignedNoise(point, 2.5f, seed + 4) * 0.06f); });
}

void Ground::AddTufts(Mesh& mesh, Vec2 corner) const
{
    for (const Vec2& place : _tufts ? PickPlaces(corner, *_tufts, _seed + 20) : Polyline()) {
        // Tufts keep off paths and bare patches. AddPebbles has no such test, so pebbles may lie
        // on both.
        if (GetSurroundings().DistanceTo({Footprint::Path}, place) > 0.1f
            && GetSurroundings().DistanceTo({Footprint::Bare}, place) > 0.0f) {
            RandomStream random = RandomAt(place, _seed);
            const Color color = _tufts->colors.Pick(random.Value());
            AddTuft(mesh, place, TuftHeight * _tufts->scale.Pick(random), color, random);
        }
    }
}

void Ground::AddPebbles(Mesh& mesh, Vec2 corner) const
{
    for (const Vec2& place : _pebbles ? PickPlaces(corner, *_pebbles, _seed + 30) : Polyline()) {
        RandomStream random = RandomAt(place, _seed);
        const Color color = _pebbles->colors.Pick(random.Value());
        AddPebble(mesh, place, PebbleRadius * _pebbles->scale.Pick(random), color, random);
    }
}

std::vector<Vec2> Ground::PickPlaces(Vec2 corner, const GroundDetail& detail, int seed) const
{
    constexpr int LargestGroup = 3;
    constexpr float GroupRadius = 0.55f;
    RandomStream random = RandomAt(corner, seed);
    std::vector<Vec2> places;
    // Density counts attempts at a group, not single things. An attempt may yield nothing, or
    // several things.
    for (int group = RoundToInt(detail.density * TileSize * TileSize); group > 0; --group) {
        const Vec2 middle = corner + Vec2{random.Value(), random.Value()} * TileSize;
        // The bar is drawn anew for each group, so fertile ground thins out gradually: noise above
        // 0.7 passes, noise below 0.3 fails, and between them it is up to chance.
        const bool isFertile = Noise(middle, 5.0f, seed) > random.Range(0.3f, 0.7f);
        for (int member = isFertile ? random.Range(1, LargestGroup + 1) : 0; member > 0; --member) {
            places.push_back(middle + random.InsideUnitCircle() * GroupRadius);
        }
    }
    // Places are dropped only after all draws are done, so a floor or pond that moves takes away
    // what it covers without reshuffling the rest. Details are built at height 0 while the soil's
    // height depends on the water, hence the wider margin of 0.7 there.
    std::erase_if(places, [this](Vec2 place) {
        return Distance(place) > 0.0f || GetSurroundings().DistanceTo({Footprint::Floor}, place) < 0.15f
            || GetSurroundings().DistanceTo({Footprint::Water}, place) < 0.7f;
    });
    return places;
}

Patch::Patch()
{
    SetCastsShadow(false);
    SetSortingOrder(PatchOrder);
}

void Patch::Describe(Fields& fields)
{
    fields.Add("area", _area);
    fields.Add("color", _colors);
    fields.Optional("raggedness", _raggedness).AtLeast(0).AtMost(1.6);
    // A bare patch reports Footprint::Bare, which AddTufts looks for.
    fields.Optional("bare", _isBare);
    LandscapeRule::Describe(fields);
}

void Patch::PaintTile(Mesh& mesh, Vec2 corner) const
{
    PaintDecal(
        mesh, corner, GetSurroundings(),
        [this](Vec2 point) { return Distance(point) + SignedNoise(point, 2.2f, _seed + 40) * _raggedness; },
        [this](Vec2 point) { return DriftingColor(_colors, point * 2.0f, _seed + 42); });
}

}
