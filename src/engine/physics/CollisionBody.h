/*
 * Wraps Bullet's collision object around one collider, so that what Bullet finds leads back to the
 * engine's own. HasMoved tells when the object's pose has left this copy behind, and Follow
 * catches up. Sweep tests the state that Follow last took on, not the collider's present one.
 * CastPlace is room for CastTree to note where it keeps the body.
 */
#pragma once

// Brings in Bullet, so only this folder's .cpp files may include it.

#include "engine/physics/CastTree.h"

#include <btBulletCollisionCommon.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

[[nodiscard]] btCapsuleShape CapsuleOf(RoundShape shape);

struct SurfaceHit {
    Vec3 point;
    Vec3 normal;
    // Along the cast from its origin, in metres for a direction of length one.
    float distance;
};

/// Bullet's copy of one enabled collider.
class CollisionBody final : public btCollisionObject {
public:
    // Doesn't enter the world yet: Follow does that. Both references are kept, and the world must
    // outlive the body, whose destructor uses it.
    CollisionBody(Collider& collider, btCollisionWorld& world);
    ~CollisionBody() override;

    [[nodiscard]] static const CollisionBody& Of(const btBroadphaseProxy& proxy)
    {
        // Holds only for a proxy whose client object is a CollisionBody, as the casts check
        // nothing.
        return *static_cast<const CollisionBody*>(static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    [[nodiscard]] Collider& GetCollider() const { return _collider; }
    // A new size or centre is reported through Collider::MarkShapeChanged instead.
    [[nodiscard]] bool HasMoved() const { return _collider.Host().PoseVersion() != _poseVersion; }
    /// Takes on the collider's present pose and shape.
    void Follow();
    [[nodiscard]] std::optional<SurfaceHit> Sweep(const Cast& cast) const;
    [[nodiscard]] CastTree::Place& CastPlace() { return _castPlace; }

private:
    struct MeshTree;

    void Reshape(const Shape& shape);
    [[nodiscard]] std::unique_ptr<btCollisionShape> Build(const BoxShape& box);
    [[nodiscard]] std::unique_ptr<btCollisionShape> Build(const RoundShape& round);
    [[nodiscard]] std::unique_ptr<btCollisionShape> Build(const MeshShape& mesh);
    void LeaveWorld();
    [[nodiscard]] std::optional<SurfaceHit> RayAgainstBox(const Cast& ray, const BoxShape& box) const;
    [[nodiscard]] std::optional<SurfaceHit> RayAgainstRound(const Cast& ray, const RoundShape& round) const;
    [[nodiscard]] std::optional<SurfaceHit> RayAgainstMesh(const Cast& ray) const;
    [[nodiscard]] std::optional<SurfaceHit> SweepSphere(const Cast& cast) const;
    [[nodiscard]] Cast ToLocal(const Cast& cast) const;
    [[nodiscard]] SurfaceHit HitAt(const Cast& ray, float distance, Vec3 localNormal) const;

    Collider& _collider;
    btCollisionWorld& _world;
    std::optional<Shape> _shape;
    /// Kept while only the scale changes: it is the costly part of a mesh.
    std::unique_ptr<MeshTree> _meshTree;
    // Declared after `_meshTree` so that it is destroyed first: a scaled mesh shape points into
    // that tree.
    std::unique_ptr<btCollisionShape> _bulletShape;
    std::uint32_t _poseVersion = 0;
    CastTree::Place _castPlace;
};

}
