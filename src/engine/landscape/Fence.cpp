/*
 * Turns a line of points into walls and a mesh in one of three styles. AfterRead checks the points
 * and derives the area from them, OnCreate raises walls along the same points, and Build lays out
 * the timber, whose uprights all come from AddStake. Height() settles the one nominal height that
 * walls, bounds and timber share. Posts, pickets and logs each draw their chances from a stream
 * seeded by their own place, so a change to one leaves the others as they were.
 */
#include "engine/landscape/Fence.h"

#include "engine/landscape/Forms.h"
#include "engine/landscape/Noise.h"

namespace Engine {

namespace {

constexpr float PostSpacing = 2.0f;
constexpr float FootShade = 0.7f;

/// An upright that leans a little, and ends in a point (`tipWidth` near 0) or a bevel.
void AddStake(
    Mesh& mesh, const Slice& foot, float height, float tipHeight, float tipWidth, Color color, RandomStream& random)
{
    // Only the shoulder is shifted. The tip is resized from the shoulder and so leans with it,
    // while the foot stays where it was.
    const Vec3 lean = OnGround(random.InsideUnitCircle() * 0.05f);
    Slice shoulder = Resized(foot, 1.0f, height - tipHeight);
    for (Vec3& corner : shoulder) {
        corner += lean;
    }
    const Slice tip = Resized(shoulder, tipWidth, height);
    const Color cut = Shaded(color, 1.2f);
    AddSides(mesh, foot, shoulder, Shaded(color, FootShade), color);
    AddSides(mesh, shoulder, tip, cut, cut);
    AddTop(mesh, tip, cut);
}

}

void Fence::Describe(Fields& fields)
{
    fields.Add("points", _points);
    fields.Optional("style", _style);
    fields.Optional("color", _color);
    fields.Optional("height", _height);
    // AfterRead works the area out from the points, so it is listed for cloning and not as a field
    // to read.
    fields.Cloned(_area);
    LandscapeRule::Describe(fields);
}

void Fence::AfterRead()
{
    RequireLine(_points);
    _area = Area::Band(_points, 0.3f);
}

void Fence::OnCreate()
{
    AddWalls({_points}, Height());
}

void Fence::Build(TiledMesh& tiles) const
{
    switch (_style) {
    case FenceStyle::Rails: AddPostsAndRails(tiles, {0.36f, 0.74f}); break;
    case FenceStyle::Pickets:
        AddPostsAndRails(tiles, {0.25f, 0.62f});
        AddPickets(tiles);
        break;
    case FenceStyle::Palisade: AddLogs(tiles); break;
    }
}

Bounds Fence::LocalBounds() const
{
    return LandscapeRule::LocalBounds().Grown(Height());
}

void Fence::AddPostsAndRails(TiledMesh& tiles, std::initializer_list<float> railHeights) const
{
    const Polyline posts = Subdivided(_points, PostSpacing);
    for (size_t index = 0; index < posts.size(); ++index) {
        RandomStream random = RandomAt(posts[index], _seed);
        Mesh& mesh = tiles.At(OnGround(posts[index]));
        const Slice foot = RoughSlice(posts[index], 0.135f, 5, random);
        const Color color = Varied(Shaded(_color, 0.82f), random);
        AddStake(mesh, foot, Height() * random.Range(0.96f, 1.08f), 0.05f, 0.65f, color, random);
        // The first post has none before it, so rails start at the second. With a height of 1.15 a
        // rail at 0.36 lies at 0.414, and each end strays by up to 0.06 on its own, which tilts
        // it.
        for (const float share : index > 0 ? railHeights : std::initializer_list<float>()) {
            const Vec3 from = OnGround(posts[index - 1], Height() * share + random.Range(-0.06f, 0.06f));
            const Vec3 to = OnGround(posts[index], Height() * share + random.Range(-0.06f, 0.06f));
            AddBeam(mesh, from, to, {0.08f, 0.16f}, Varied(_color, random, 0.1f));
        }
    }
}

void Fence::AddPickets(TiledMesh& tiles) const
{
    const Polyline places = Subdivided(_points, 0.29f);
    for (size_t index = 1; index < places.size(); ++index) {
        RandomStream random = RandomAt(places[index], _seed);
        // A picket stands midway between two places, 0.2 wide along the line and 0.11 deep. The
        // rails are 0.08 deep, so pickets stick out on both sides of them.
        const Vec3 middle = OnGround((places[index - 1] + places[index]) * 0.5f);
        const Vec2 direction = Normalized(places[index] - places[index - 1]);
        const Vec3 along = OnGround(direction * 0.1f);
        const Vec3 right = OnGround(RightOf(direction) * 0.055f);
        const Slice foot{
            middle - along - right, middle + along - right, middle + along + right, middle - along + right};
        const Color color = Varied(_color, random);
        AddStake(tiles.At(middle), foot, Height() * random.Range(0.82f, 0.92f), 0.13f, 0.2f, color, random);
    }
}

void Fence::AddLogs(TiledMesh& tiles) const
{
    constexpr float Radius = 0.24f;
    // Logs stand about 0.42 apart, less than their nominal width of 0.48, so they crowd into a
    // wall. A factor above 2 would set them apart.
    for (const Vec2& place : Subdivided(_points, Radius * 1.75f)) {
        RandomStream random = RandomAt(place, _seed);
        const Slice foot = RoughSlice(place, Radius, 6, random);
        const Color color = Varied(_color, random, 0.12f);
        AddStake(tiles.At(OnGround(place)), foot, Height() * random.Range(0.9f, 1.06f), 0.4f, 0.1f, color, random);
    }
}

float Fence::Height() const
{
    return _height.value_or(_style == FenceStyle::Palisade ? 2.8f : 1.15f);
}

}
