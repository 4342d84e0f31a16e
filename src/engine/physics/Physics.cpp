/*
 * Passes casts on to the run's one `CollisionWorld`, and turns solid colliders into triangles. The
 * four cast functions all end in the `SphereCast` that fills a buffer: a ray is a sphere of radius
 * 0, and a single hit is a buffer of one. `SolidTriangles` picks a `SurfaceOf` by the shape of
 * each collider, which gives triangles around the origin, and `AppendSurface` then turns and moves
 * them into world space.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"

namespace Engine::Physics {

namespace {

constexpr int ColumnSides = 8;

CollisionWorld& World()
{
    return PerRun<CollisionWorld>::Get();
}

/// An upright prism over an outline that runs clockwise seen from above.
Triangles Prism(std::span<const Vec2> outline, float height)
{
    Triangles prism;
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t corner = 0; corner < count; ++corner) {
        // Each corner has two vertices, the upper one even and the lower one odd. With four
        // corners the last has 6 and 7, and the remainder leads it back to 0 and 1 to close the
        // wall.
        const std::uint32_t top = 2 * corner;
        const std::uint32_t nextTop = 2 * ((corner + 1) % count);
        prism.vertices.emplace_back(outline[corner].x, height / 2.0f, outline[corner].y);
        prism.vertices.emplace_back(outline[corner].x, -height / 2.0f, outline[corner].y);
        prism.indices.insert(prism.indices.end(), {top, top + 1, nextTop, nextTop, top + 1, nextTop + 1});
        // The lids are fans from corner 0, so the first and last corners would add only flat
        // triangles. Four corners give two triangles to a lid, eight give six. The lower lid runs
        // the other way round, to face down.
        if (corner > 0 && corner + 1 < count) {
            prism.indices.insert(prism.indices.end(), {0, top, nextTop, 1, nextTop + 1, top + 1});
        }
    }
    return prism;
}

Triangles SurfaceOf(const BoxShape& box)
{
    const Vec3 half = box.size / 2.0f;
    // The second number of each point is a z, as the outline lies on the ground.
    const Vec2 outline[] = {{-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}, {-half.x, -half.z}};
    return Prism(outline, box.size.y);
}

Triangles SurfaceOf(const RoundShape& round)
{
    // The column encloses the shape, so that a path around it never cuts through it.
    const float reach = round.radius / std::cos(Pi / ColumnSides);
    std::array<Vec2, ColumnSides> outline;
    for (int side = 0; side < ColumnSides; ++side) {
        const float angle = 2.0f * Pi * static_cast<float>(side) / ColumnSides;
        outline[side] = Vec2(std::sin(angle), std::cos(angle)) * reach;
    }
    // Never lower than the shape is wide: a radius of 0.5 with a height of 0.3 gives a column 1
    // high.
    return Prism(outline, std::max(round.height, 2.0f * round.radius));
}

Triangles SurfaceOf(const MeshShape& mesh)
{
    // A copy, since the scaling below must not reach the mesh's own triangles. A shape without
    // triangles gives an empty surface.
    Triangles surface = mesh.triangles ? *mesh.triangles : Triangles{};
    for (Vec3& vertex : surface.vertices) {
        vertex *= mesh.scale;
    }
    return surface;
}

void AppendSurface(Triangles& all, const Collider& collider)
{
    // The shape already includes the scale, so only rotation and position are left to apply. Both
    // come from the collider and its host rather than from the Bullet body, so this needs no
    // `SyncPoses` first.
    const Shape shape = collider.ShapeAt(collider.Host().WorldScale());
    const Triangles surface = std::visit([](const auto& form) { return SurfaceOf(form); }, shape);
    const Vec3 center = collider.WorldCenter();
    const Quat rotation = collider.Host().Rotation();
    all.Append(surface.vertices, surface.indices, [&](Vec3 vertex) { return center + rotation * vertex; });
}

}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const ColliderFilter& filter)
{
    return SphereCast(origin, 0.0f, direction, maxDistance, filter);
}

int Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> hits, const ColliderFilter& filter)
{
    return SphereCast(origin, 0.0f, direction, maxDistance, hits, filter);
}

std::optional<RaycastHit> SphereCast(
    Vec3 origin, float radius, Vec3 direction, float maxDistance, const ColliderFilter& filter)
{
    RaycastHit hit;
    if (SphereCast(origin, radius, direction, maxDistance, {&hit, 1}, filter) == 0) {
        return std::nullopt;
    }
    return hit;
}

int SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::span<RaycastHit> hits,
    const ColliderFilter& filter)
{
    // Further than any scene reaches; a cast "to infinity" would otherwise lose all precision.
    constexpr float LongestCast = 2000.0f;
    const Cast cast{origin, Normalized(direction), std::min(maxDistance, LongestCast), radius};
    // A length of zero or less, or a direction without length, meets nothing. The test for an
    // empty buffer below must stay too, as `NearestHits` counts on room for one.
    const bool goesAnywhere = cast.length > 0.0f && LengthSquared(cast.direction) > 0.0f;
    return goesAnywhere && !hits.empty() ? World().Sweep(cast, filter, hits) : 0;
}

void SyncPoses()
{
    World().SyncPoses();
}

Triangles SolidTriangles(LayerMask layers)
{
    const ColliderFilter filter(layers, Triggers::Ignore);
    Triangles all;
    for (const Collider* collider : World().Colliders()) {
        if (filter.Accepts(*collider) && !collider->IsVisitor()) {
            AppendSurface(all, *collider);
        }
    }
    return all;
}

}
