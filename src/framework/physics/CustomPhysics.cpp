/*
 * Casts a horizontal fan of rays and picks the nearest record from a list of hits. The fan gathers
 * the hits of its rays in the caller's vector and sorts them by distance.
 */
#include "framework/physics/CustomPhysics.h"

namespace Orvo::CustomPhysics {

using namespace Engine;

int ConeCastNonAlloc(Vec3 origin, float angle, Vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
    const ColliderFilter& filter)
{
    // Clearing keeps the vector's capacity, so a reused one needs no new memory until it outgrows
    // it.
    hits.clear();
    const Vec3 rayOrigin = origin + Axis::Up * VerticalOffset;
    const float half = angle / 2.0f;
    std::array<RaycastHit, SingleCastHitsLimit> rayHits;
    // An angle of 30 gives rays at -15, -5 and 5 degrees; an angle of 0 gives none.
    for (float yaw = -half; yaw < half; yaw += Accuracy) {
        const int count =
            Physics::Raycast(rayOrigin, AngleAxis(yaw, Axis::Up) * direction, maxDistance, rayHits, filter);
        hits.insert(hits.end(), rayHits.begin(), rayHits.begin() + count);
    }
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return static_cast<int>(hits.size());
}

RaycastHit GetClosestHit(std::span<const RaycastHit> hits, Vec3 rayOrigin, int hitsCount)
{
    RaycastHit closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    // `hitsCount` must not exceed the size of the span.
    for (const RaycastHit& hit : hits.first(hitsCount)) {
        // Squared lengths order the same way as lengths and save the root.
        if (const float distance = LengthSquared(hit.point - rayOrigin); hit.collider && distance < closestDistance) {
            closest = hit;
            closestDistance = distance;
        }
    }
    return closest;
}

}
