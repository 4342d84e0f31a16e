/*
 * Sets out model copies by chance over an area or at steps along a line, and draws them as
 * instances. On creation the subclass's Spread calls Put for each copy, which fills the copy list,
 * the total bounds and the culling blocks in step. Submit relies on that shared order, and the
 * trunk walls are added only after Spread has finished.
 */
#include "engine/landscape/Scatter.h"

#include "engine/landscape/Noise.h"
#include "engine/landscape/Surroundings.h"
#include "engine/render/Model.h"

namespace Engine {

namespace {

constexpr float TrunkHeight = 2.0f;

/// The ground under the models that a scene places by hand, in one object's space.
std::vector<Bounds> PlacedModelsAround(SceneObject& viewer)
{
    const Mat4 toViewer = glm::inverse(viewer.WorldMatrix());
    std::vector<Bounds> footprints;
    for (const Model* model : viewer.Root().FindAllInChildren<Model>(Inactive::Include)) {
        if (model->GetAsset()) {
            // The box is refitted along the viewer's axes, so a model that stands at an angle
            // keeps a somewhat larger area free than it covers.
            footprints.push_back(model->GetAsset()->bounds.Transformed(toViewer * model->Host().WorldMatrix()));
        }
    }
    return footprints;
}

bool IsNear(const Bounds& footprint, Vec2 point, float margin)
{
    // A ground point holds Z in its `y`, hence the comparison with the box's `z`.
    return point.x > footprint.min.x - margin && point.x < footprint.max.x + margin
        && point.y > footprint.min.z - margin && point.y < footprint.max.z + margin;
}

}

void ModelSpread::Describe(Fields& fields)
{
    fields.Add("models", _models);
    fields.Optional("scale", _scale);
    fields.Optional("solid", _solidRadius).AtLeast(0);
    LandscapeRule::Describe(fields);
}

void ModelSpread::AfterRead()
{
    if (_models.empty()) {
        // Put picks an index into this list without checking for an empty one.
        throw ContentError("models: expected at least one");
    }
}

void ModelSpread::Submit(IMeshSink& sink)
{
    const Mat4& toWorld = Host().WorldMatrix();
    _blocks.Test(sink, toWorld);
    for (size_t index = 0; index < _copies.size(); ++index) {
        // The index serves both lists because Put adds exactly one box for each copy.
        if (_blocks.IsTaken(index)) {
            _copies[index].model->SubmitAtRest(sink, toWorld * _copies[index].transform);
        }
    }
}

void ModelSpread::Put(Vec2 place, float yaw, RandomStream& random)
{
    // The model is drawn before the scale, from the stream the caller has already used for its own
    // draws. Adding or reordering draws changes the look of existing scenes.
    const ModelAsset& model = *_models[random.Range(0, static_cast<int>(_models.size()))];
    _copies.push_back({&model, Compose(OnGround(place), AngleAxis(yaw, Axis::Up), Vec3(_scale.Pick(random)))});
    const Bounds bounds = model.bounds.Transformed(_copies.back().transform);
    _bounds.Include(bounds);
    _blocks.Add(bounds);
}

void ModelSpread::OnCreate()
{
    Spread();
    std::vector<Polyline> trunks;
    // A radius of 0 ends the loop at once, leaving no trunks to wall in.
    for (size_t index = 0; _solidRadius > 0.0f && index < _copies.size(); ++index) {
        const Mat4& transform = _copies[index].transform;
        // The length of the first column is the copy's scale, which is the same on all axes: a
        // radius of 0.3 at scale 1.5 becomes 0.45.
        const float radius = _solidRadius * glm::length(transform[0]);
        trunks.push_back(InSteps(Area::Circle(GroundPoint(transform[3]), radius).Edge(), radius));
    }
    AddWalls(trunks, TrunkHeight);
}

void Scatter::Describe(Fields& fields)
{
    fields.Add("area", _area);
    fields.Optional("spacing", _spacing).AtLeast(0.3);
    fields.Optional("clumping", _clumping).AtLeast(0).AtMost(1);
    fields.Optional("margin", _margin);
    ModelSpread::Describe(fields);
}

void Scatter::Spread()
{
    constexpr float Stray = 0.42f;
    constexpr float ClumpSizeInSpacings = 3.0f;
    const std::vector<Bounds> placed = PlacedModelsAround(Host());
    // Water needs half a metre more than the rest: with a margin of 0.5, a copy stays over 0.5
    // from a path but over 1.0 from water.
    const auto isFree = [&](Vec2 place) {
        using enum Footprint;
        return GetSurroundings().DistanceTo({Clearing, Path, Floor, Obstacle, Bare}, place) > _margin
            && GetSurroundings().DistanceTo({Water}, place) > _margin + 0.5f
            && std::ranges::none_of(placed, [&](const Bounds& other) { return IsNear(other, place, _margin); });
    };
    // Two scatters over one area differ even when nobody has given them seeds.
    const int seed = _seed + RoundToInt(_spacing * 100.0f);
    // The grid is counted from the origin of the rule's space, not from the area's corner, so
    // enlarging the area leaves the cells already inside it with their old draws.
    const glm::ivec2 first = glm::floor(_area.Min() / _spacing);
    const glm::ivec2 last = glm::ceil(_area.Max() / _spacing);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            RandomStream random = RandomAt({x, z}, seed);
            // Every other row is shifted by half a step so that no square grid shows. Negative odd
            // rows give -1 here, not 0, and are shifted too.
            const Vec2 cell(static_cast<float>(x) + (z % 2 == 0 ? 0.0f : 0.5f), z);
            const Vec2 place = (cell + random.InsideUnitCircle() * Stray) * _spacing;
            // Clumping 0 keeps every cell, as the noise is never below 0. The default 0.4 drops
            // cells where the noise is under 0.28, and 1 those under 0.7.
            const bool isInClump = Noise(place, _spacing * ClumpSizeInSpacings, seed) >= _clumping * 0.7f;
            // The free test comes last because it goes through the neighbouring rules and placed
            // models.
            if (isInClump && Distance(place) < 0.0f && isFree(place)) {
                Put(place, random.Range(0.0f, 360.0f), random);
            }
        }
    }
}

void Lineup::Describe(Fields& fields)
{
    fields.Add("points", _points);
    fields.Optional("spacing", _spacing).AtLeast(0.2);
    fields.Optional("turn", _turn);
    ModelSpread::Describe(fields);
}

void Lineup::AfterRead()
{
    ModelSpread::AfterRead();
    RequireLine(_points);
}

void Lineup::Spread()
{
    const Polyline places = Subdivided(_points, _spacing);
    for (size_t index = 0; index < places.size(); ++index) {
        RandomStream random = RandomAt(places[index], _seed);
        const Vec2 direction = DirectionAt(places, index);
        // X comes first in atan2 because yaw is counted from +Z: a direction along +Z gives 0
        // degrees, one along +X gives 90.
        Put(places[index], glm::degrees(std::atan2(direction.x, direction.y)) + _turn.Pick(random), random);
    }
}

}
