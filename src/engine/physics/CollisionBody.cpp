/*
 * Keeps a Bullet collision object in step with one collider and answers casts against that one
 * body. Follow copies the pose, rebuilds the Bullet shape only if the form has changed, then
 * enters, updates or leaves Bullet's world. Sweep hands sphere casts and rays at meshes to Bullet,
 * but solves rays at boxes and round shapes here, in the body's own space. It reads the shape that
 * Follow stores, so Follow must have run first.
 */
#include "engine/physics/CollisionBody.h"

namespace Engine {

namespace {

/// Things that grow from nothing pass through a scale of zero, which Bullet divides by.
constexpr float SmallestSize = 0.001f;

btTransform At(Vec3 position)
{
    return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

// Half the distance between the centres of the two caps: radius 0.5 and height 2 give 0.5. A
// sphere gives 0, however small its height.
float HalfStem(const RoundShape& round)
{
    return std::max(round.height / 2.0f - round.radius, 0.0f);
}

/// How far along `direction`, in its own lengths, a point comes within `radius` of the origin.
std::optional<float> ReachRadius(Vec3 start, Vec3 direction, float radius)
{
    const float speedSquared = LengthSquared(direction);
    const float approach = -glm::dot(start, direction);
    // Solves |start + t * direction| = radius for the smaller t. From (-3, 0, 0) along (1, 0, 0)
    // with radius 1, approach is 3 and the discriminant 9 - 8 = 1, so t is 2.
    const float discriminant = approach * approach - speedSquared * (LengthSquared(start) - radius * radius);
    // A zero direction has an approach of zero and leaves here, before the division by its squared
    // length. A start within the radius can still give a negative result.
    if (approach <= 0.0f || discriminant < 0.0f) {
        return std::nullopt;
    }
    return (approach - std::sqrt(discriminant)) / speedSquared;
}

}

btCapsuleShape CapsuleOf(RoundShape shape)
{
    // Bullet's capsule height leaves out the caps: radius 0.4 and height 1.8 make a stem of 1.0.
    return {std::max(shape.radius, SmallestSize), 2.0f * HalfStem(shape)};
}

// Bullet reads the triangle arrays in place, and the shape keeps a pointer to the view. So this
// must stay where it was made, and the order of the members matters: the shape goes first, then
// the view, then the triangles.
struct CollisionBody::MeshTree {
    explicit MeshTree(std::shared_ptr<const Triangles> source)
        : triangles(std::move(source))
    {
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(triangles->indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles->indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        mesh.m_numVertices = static_cast<int>(triangles->vertices.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(triangles->vertices.data());
        mesh.m_vertexStride = sizeof(Vec3);
        view.addIndexedMesh(mesh);
        shape = std::make_unique<btBvhTriangleMeshShape>(&view, true);
    }

    std::shared_ptr<const Triangles> triangles;
    btTriangleIndexVertexArray view;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

CollisionBody::CollisionBody(Collider& collider, btCollisionWorld& world)
    : _collider(collider)
    , _world(world)
{
}

CollisionBody::~CollisionBody()
{
    // Bullet's world holds a bare pointer to this object, so it has to leave before its shape is
    // destroyed.
    LeaveWorld();
}

void CollisionBody::LeaveWorld()
{
    // Bullet sets the handle on entering the world and clears it on leaving, so it tells whether
    // this is inside, and leaving twice does no harm.
    if (getBroadphaseHandle()) {
        _world.removeCollisionObject(this);
    }
}

void CollisionBody::Follow()
{
    const SceneObject& host = _collider.Host();
    _poseVersion = host.PoseVersion();
    const Quat turn = host.Rotation();
    // The pose carries no scale; that goes into the shape instead.
    setWorldTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(_collider.WorldCenter())));
    // On the first call `_shape` is empty, which differs from any shape, so a Bullet shape gets
    // built.
    if (const Shape shape = _collider.ShapeAt(host.WorldScale()); shape != _shape) {
        Reshape(shape);
    }

    // Only a mesh can end up without a shape, when it has no triangles or is scaled almost flat.
    if (!_bulletShape) {
        LeaveWorld();
    } else if (getBroadphaseHandle()) {
        _world.updateSingleAabb(this);
    } else {
        _world.addCollisionObject(this);
    }
}

void CollisionBody::Reshape(const Shape& shape)
{
    _shape = shape;
    _bulletShape = std::visit([this](const auto& form) { return Build(form); }, shape);
    setCollisionShape(_bulletShape.get());
}

std::unique_ptr<btCollisionShape> CollisionBody::Build(const BoxShape& box)
{
    // Bullet rounds a box's edges by its margin, and the default would leave a groove between two boxes in a row.
    constexpr float EdgeRadius = 0.005f;
    auto shape = std::make_unique<btBoxShape>(ToBullet(glm::max(box.size / 2.0f, SmallestSize)));
    // Taking the smaller one never raises a margin that Bullet has already set lower.
    shape->setMargin(std::min(shape->getMargin(), EdgeRadius));
    return shape;
}

std::unique_ptr<btCollisionShape> CollisionBody::Build(const RoundShape& round)
{
    return std::make_unique<btCapsuleShape>(CapsuleOf(round));
}

std::unique_ptr<btCollisionShape> CollisionBody::Build(const MeshShape& mesh)
{
    const Vec3 size = glm::abs(mesh.scale);
    if (!mesh.triangles || mesh.triangles->indices.empty() || std::min({size.x, size.y, size.z}) < SmallestSize) {
        return nullptr;
    }
    if (!_meshTree || _meshTree->triangles != mesh.triangles) {
        _meshTree = std::make_unique<MeshTree>(mesh.triangles);
    }
    // The sign of the scale is kept here, so a mirrored mesh is mirrored in Bullet too.
    return std::make_unique<btScaledBvhTriangleMeshShape>(_meshTree->shape.get(), ToBullet(mesh.scale));
}

std::optional<SurfaceHit> CollisionBody::Sweep(const Cast& cast) const
{
    if (cast.radius > 0.0f) {
        return SweepSphere(cast);
    }
    // Bullet finds a ray's hit on these by iteration, to about a centimetre. Whoever stands on that would tremble.
    if (const auto* box = std::get_if<BoxShape>(&*_shape)) {
        return RayAgainstBox(cast, *box);
    }
    if (const auto* round = std::get_if<RoundShape>(&*_shape)) {
        return RayAgainstRound(cast, *round);
    }
    return RayAgainstMesh(cast);
}

Cast CollisionBody::ToLocal(const Cast& cast) const
{
    const btTransform& pose = getWorldTransform();
    // A vector times the basis is turned by its transpose, which undoes the rotation. As the pose
    // has no scale, a distance along the local ray is the same along the world's ray, and HitAt
    // relies on that.
    return {FromBullet(pose.invXform(ToBullet(cast.origin))), FromBullet(ToBullet(cast.direction) * pose.getBasis()),
        cast.length, cast.radius};
}

SurfaceHit CollisionBody::HitAt(const Cast& ray, float distance, Vec3 localNormal) const
{
    const Vec3 normal = FromBullet(getWorldTransform().getBasis() * ToBullet(localNormal));
    return {ray.origin + ray.direction * distance, normal, distance};
}

std::optional<SurfaceHit> CollisionBody::RayAgainstBox(const Cast& ray, const BoxShape& box) const
{
    const Cast local = ToLocal(ray);
    // The ray is inside the box from the last near face it crosses to the first far one. For a box
    // of size 2, a ray from (-3, 0, 0) along +x enters at 2 and leaves at 4, with the normal (-1,
    // 0, 0).
    float enters = -1.0f;
    float leaves = ray.length;
    Vec3 normal(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.size[axis] / 2.0f;
        const float speed = local.direction[axis];
        // Running along these two faces, it is either outside them for good or not limited by
        // them, and dividing by its speed must be avoided.
        if (speed == 0.0f) {
            if (std::abs(local.origin[axis]) > half) {
                return std::nullopt;
            }
            continue;
        }
        const float nearFace = std::copysign(half, -speed);
        leaves = std::min(leaves, (-nearFace - local.origin[axis]) / speed);
        if (const float distance = (nearFace - local.origin[axis]) / speed; distance > enters) {
            enters = distance;
            normal = Vec3(0.0f);
            normal[axis] = std::copysign(1.0f, -speed);
        }
    }
    // A ray that starts inside has only negative entries, and so hits nothing.
    if (enters < 0.0f || enters > leaves) {
        return std::nullopt;
    }
    return HitAt(ray, enters, normal);
}

std::optional<SurfaceHit> CollisionBody::RayAgainstRound(const Cast& ray, const RoundShape& round) const
{
    const Cast local = ToLocal(ray);
    const float halfStem = HalfStem(round);
    const auto fromStem = [halfStem](
                              Vec3 point) { return point - Axis::Up * std::clamp(point.y, -halfStem, halfStem); };
    // As with the box, a ray from inside hits nothing.
    if (LengthSquared(fromStem(local.origin)) <= round.radius * round.radius) {
        return std::nullopt;
    }

    float nearest = std::numeric_limits<float>::infinity();
    const std::optional<float> side = ReachRadius(Flat(local.origin), Flat(local.direction), round.radius);
    // The side is solved as an endless upright cylinder, so a hit counts only along the stem. A
    // start above the capsule but within its radius gives a negative distance, which is dropped.
    if (side && *side >= 0.0f && std::abs(local.origin.y + local.direction.y * *side) <= halfStem) {
        nearest = *side;
    }
    // Whole spheres will do for the caps: their inner halves lie within the capsule, where the ray
    // arrives later than at its surface. The origin is outside both, so no distance is negative.
    for (const float capHeight : {-halfStem, halfStem}) {
        const auto cap = ReachRadius(local.origin - Axis::Up * capHeight, local.direction, round.radius);
        nearest = std::min(nearest, cap.value_or(nearest));
    }
    // A miss has left this infinite, so it ends here too.
    if (nearest > ray.length) {
        return std::nullopt;
    }
    return HitAt(ray, nearest, Normalized(fromStem(local.origin + local.direction * nearest)));
}

std::optional<SurfaceHit> CollisionBody::RayAgainstMesh(const Cast& ray) const
{
    const Vec3 end = ray.origin + ray.direction * ray.length;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(ray.origin), ToBullet(end));
    btCollisionWorld::rayTestSingle(
        At(ray.origin), At(end), const_cast<CollisionBody*>(this), getCollisionShape(), getWorldTransform(), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return SurfaceHit{FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
        result.m_closestHitFraction * ray.length};
}

std::optional<SurfaceHit> CollisionBody::SweepSphere(const Cast& cast) const
{
    const Vec3 end = cast.origin + cast.direction * cast.length;
    const btSphereShape sphere(cast.radius);
    btCollisionWorld::ClosestConvexResultCallback result(ToBullet(cast.origin), ToBullet(end));
    btCollisionWorld::objectQuerySingle(&sphere, At(cast.origin), At(end), const_cast<CollisionBody*>(this),
        getCollisionShape(), getWorldTransform(), result, 0.0f);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The point lies on the surface that was touched, while the distance is how far the sphere's
    // centre travelled.
    return SurfaceHit{FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
        result.m_closestHitFraction * cast.length};
}

}
