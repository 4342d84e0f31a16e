#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Where a cast met a collider. An empty record has no collider.
struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    /// How far the ray, or the sphere's centre, had come.
    float distance = 0.0f;
    Handle<Collider> collider;
};

enum class Triggers { Hit, Ignore, Only };

/// Which colliders a query sees. A bare `LayerMask` will do.
struct ColliderFilter {
    ColliderFilter(LayerMask layerMask = LayerMask::All(), Triggers triggerRule = Triggers::Hit,
        const Collider* ignoredCollider = nullptr)
        : layers(layerMask)
        , triggers(triggerRule)
        , ignored(ignoredCollider)
    {
    }

    [[nodiscard]] bool Accepts(const Collider& collider) const
    {
        return &collider != ignored && layers.Contains(collider.Host().GetLayer())
            && (triggers == Triggers::Hit || collider.IsTrigger() == (triggers == Triggers::Only));
    }

    LayerMask layers;
    Triggers triggers;
    const Collider* ignored;
};

/// Questions about the enabled colliders. A direction may have any length, and a ray does not hit a box, sphere or
/// capsule that it starts inside.
namespace Physics {

inline constexpr float Gravity = 9.81f;

/// The nearest hit.
[[nodiscard]] std::optional<RaycastHit> Raycast(
    Vec3 origin, Vec3 direction, float maxDistance, const ColliderFilter& filter = {});
/// Writes as many hits as fit, nearest first and one to a collider, and returns their number.
int Raycast(
    Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> hits, const ColliderFilter& filter = {});

[[nodiscard]] std::optional<RaycastHit> SphereCast(
    Vec3 origin, float radius, Vec3 direction, float maxDistance, const ColliderFilter& filter = {});
int SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::span<RaycastHit> hits,
    const ColliderFilter& filter = {});

/// Lets queries see, in this very frame, colliders that have been moved in it. Newly enabled ones are always seen.
void SyncPoses();

/// The surfaces of what stands in a character's way, in world space: the enabled solid colliders that are not
/// visitors. Spheres and capsules come as eight-sided columns.
[[nodiscard]] Triangles SolidTriangles(LayerMask layers = LayerMask::All());

}

}
