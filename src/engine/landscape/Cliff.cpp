#include "engine/landscape/Cliff.h"

#include "engine/landscape/Noise.h"

namespace Engine {

namespace {

constexpr float StratumHeight = 0.85f;
constexpr float FaceRadius = 1.55f;
constexpr float PlateauStep = 3.0f;
constexpr float Bevel = 0.16f;
constexpr float FootDepth = 0.6f;
constexpr float FaceDepth = FaceRadius * 1.1f;
/// How far in from the edge the face's pillars stand in front of the plateau's.
constexpr float BehindTheFace = FaceDepth + FaceRadius * 0.5f;

/// The radius cut down so that a pillar this far in from the edge stands out past it no more than the body of a
/// walker, stopped by the wall on the edge, hides. Its widest stratum may be a little wider than its foot.
float HeldIn(float radius, float depth)
{
    constexpr float Overhang = 0.1f;
    constexpr float Widest = RoughSliceReach * 1.05f;
    return std::min(radius, (depth + Overhang) / Widest);
}

}

void Cliff::Describe(Fields& fields)
{
    fields.Add("area", _area);
    fields.Optional("height", _height).AtLeast(0.5);
    fields.Optional("surrounds", _surrounds).AtLeast(0);
    fields.Optional("color", _strata);
    fields.Optional("top", _topColors);
    fields.Optional("growth", _growth);
    fields.Optional("growthChance", _growthChance).AtLeast(0).AtMost(1);
    LandscapeRule::Describe(fields);
}

float Cliff::Distance(Vec2 point) const
{
    if (_surrounds == 0.0f) {
        return _area.Distance(point);
    }
    const float distance = _area.ExactDistance(point);
    return std::max(-distance, distance - _surrounds);
}

void Cliff::OnCreate()
{
    constexpr float LowestWall = 2.5f;
    AddWalls({_area.Edge()}, std::max(_height, LowestWall));
}

void Cliff::Build(TiledMesh& tiles) const
{
    AddFoot(tiles);
    AddFace(tiles);
    AddPlateau(tiles);
}

Bounds Cliff::LocalBounds() const
{
    constexpr float TallestGrowth = 8.0f;
    return Bounds{OnGround(_area.Min()), OnGround(_area.Max(), _height * 1.5f + TallestGrowth)}.Grown(
        _surrounds + PlateauStep);
}

// Low ledges and fallen stones, right on the edge.
void Cliff::AddFoot(TiledMesh& tiles) const
{
    for (const Vec2& place : AlongEdge(1.3f, FootDepth)) {
        RandomStream random = RandomAt(place, _seed + 1);
        const float radius = HeldIn(random.Range(0.6f, 1.05f), FootDepth);
        if (random.Value() < 0.75f) {
            AddPillar(tiles, place, radius, 0.0f, std::min(_height, 4.0f) * random.Range(0.12f, 0.5f));
        }
        const Vec2 fallen = place + random.InsideUnitCircle() * 1.5f;
        const Color color = _strata.Pick(random.Value());
        AddPebble(tiles.At(OnGround(place)), fallen, random.Range(0.12f, 0.34f), color, random);
    }
}

void Cliff::AddFace(TiledMesh& tiles) const
{
    for (const Vec2& place : AlongEdge(FaceRadius * 1.15f, FaceDepth)) {
        RandomStream random = RandomAt(place, _seed + 2);
        const float radius = HeldIn(FaceRadius * random.Range(0.9f, 1.2f), FaceDepth);
        AddPillar(tiles, place, radius, 0.0f, HeightAt(place) * random.Range(0.68f, 0.97f));
    }
}

void Cliff::AddPlateau(TiledMesh& tiles) const
{
    const glm::ivec2 first = glm::floor((_area.Min() - _surrounds) / PlateauStep);
    const glm::ivec2 last = glm::ceil((_area.Max() + _surrounds) / PlateauStep);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            RandomStream random = RandomAt({x, z}, _seed + 3);
            const Vec2 cell(static_cast<float>(x) + (z % 2 == 0 ? 0.0f : 0.5f), z);
            const Vec2 place = (cell + random.InsideUnitCircle() * 0.12f) * PlateauStep;
            const float depth = -Distance(place);
            if (depth < FaceRadius * 1.3f) {
                continue;
            }
            const float top = HeightAt(place) + random.Range(0.0f, 0.3f);
            // Behind the face, the tops around a pillar hide all of it but its upper strata.
            const float hiddenBelow = depth > BehindTheFace ? top - StratumHeight * 2.5f : 0.0f;
            // Held in like the face, or a pillar near the edge stands out past the wall by a third of a metre.
            const float radius = HeldIn(std::min(PlateauStep * 0.95f, depth), depth);
            AddPillar(tiles, place, radius, std::max(hiddenBelow, 0.0f), top);
            AddGrowth(tiles, OnGround(place + random.InsideUnitCircle() * 0.6f, top), random);
        }
    }
}

void Cliff::AddPillar(TiledMesh& tiles, Vec2 place, float radius, float hidden, float top) const
{
    RandomStream random = RandomAt(place, _seed + 4);
    Mesh& mesh = tiles.At(OnGround(place));
    const Slice shape = RoughSlice(place, radius, radius < 1.1f ? 5 : 7, random);
    // Strata lie at the same heights in every pillar, give or take a slow wave, and so read as bands.
    const float lift = Noise(place, 12.0f, _seed + 5) * 0.5f;
    const float shoulder = top - Bevel;
    const float tone = random.Range(0.95f, 1.04f);

    // The hidden strata are shaped all the same, so that those above stand as they would on a whole pillar.
    Slice lower = Resized(shape, 1.0f, 0.0f);
    Color color;
    for (int stratum = FloorToInt(lift / StratumHeight); lower.front().y < shoulder; ++stratum) {
        const float ceiling = static_cast<float>(stratum + 1) * StratumHeight - lift;
        const float height = ceiling > shoulder - 0.25f ? shoulder : ceiling;
        const float taper = 1.0f - 0.14f * height / std::max(top, 1.0f) + random.Range(-0.06f, 0.05f);
        color = Shaded(_strata.colors[static_cast<size_t>(stratum) % _strata.colors.size()], tone);
        Slice upper = Resized(shape, taper, height);
        if (height > hidden) {
            AddSides(mesh, lower, upper, Shaded(color, lower.front().y == 0.0f ? 0.72f : 0.94f), color);
        }
        lower = std::move(upper);
    }
    const Color topColor = Varied(_topColors.Evaluate(0.5f + SignedNoise(place, 8.0f, _seed + 7)), random, 0.025f);
    const Slice crown = Resized(lower, 1.0f - Bevel * 1.2f / radius, top);
    AddSides(mesh, lower, crown, Lerp(color, topColor, 0.5f), Lerp(color, topColor, 0.7f));
    AddTop(mesh, crown, topColor);
}

void Cliff::AddGrowth(TiledMesh& tiles, Vec3 position, RandomStream& random) const
{
    if (_growth.empty() || random.Value() >= _growthChance) {
        return;
    }
    const ModelAsset& model = *_growth[random.Range(0, static_cast<int>(_growth.size()))];
    const Quat turn = AngleAxis(random.Range(0.0f, 360.0f), Axis::Up);
    const Mat4 transform = Compose(position, turn, Vec3(random.Range(0.8f, 1.15f)));
    for (const ModelNode& node : model.nodes) {
        if (node.mesh) {
            tiles.Add(*node.mesh, transform * node.restMatrix);
        }
    }
}

float Cliff::HeightAt(Vec2 place) const
{
    const float terrace = std::round(SignedNoise(place, 9.0f, _seed + 9) * 2.0f) * 0.5f;
    return _height + terrace * std::min(_height * 0.3f, StratumHeight * 1.5f);
}

Polyline Cliff::AlongEdge(float step, float depth) const
{
    const Polyline edge = InSteps(_area.Edge(), step);
    Polyline places;
    for (size_t index = 1; index < edge.size(); ++index) {
        const Vec2 place = edge[index] + RightOf(DirectionAt(edge, index)) * (_surrounds > 0.0f ? -depth : depth);
        // In a sharp corner the way inward leads out through the other side.
        if (Distance(place) < -0.5f * depth) {
            places.push_back(place);
        }
    }
    return places;
}

}
