/*
 * Ties colliders to the collision world and turns their sizes into shapes. Enabling adds a
 * collider to the world, disabling takes it out, and setters that alter its form report through
 * MarkShapeChanged, which reaches the world only while the collider is active. ShapeAt gives the
 * form at a world scale, and CollisionBody compares that with the form it holds to see whether it
 * must rebuild.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/render/Model.h"

namespace Engine {

void Collider::SetCenter(Vec3 center)
{
    _center = center;
    MarkShapeChanged();
}

void Collider::Describe(Fields& fields)
{
    fields.Optional("center", _center);
    fields.Optional("trigger", _isTrigger);
    fields.Optional("visitor", _isVisitor);
}

void Collider::OnEnable()
{
    PerRun<CollisionWorld>::Get().Add(*this);
}

void Collider::OnDisable()
{
    // The world may be gone already, and then there is nothing to leave.
    if (CollisionWorld* world = PerRun<CollisionWorld>::Find()) {
        world->Remove(*this);
    }
}

void Collider::OnDestroy()
{
    if (CollisionWorld* world = PerRun<CollisionWorld>::Find()) {
        world->Contacts().EndAllOf(*this);
    }
}

void Collider::MarkShapeChanged()
{
    if (IsActiveAndEnabled()) {
        PerRun<CollisionWorld>::Get().MarkChanged(*this);
    }
}

void BoxCollider::SetSize(Vec3 size)
{
    _size = size;
    MarkShapeChanged();
}

Shape BoxCollider::ShapeAt(Vec3 scale) const
{
    // A mirrored object has a negative scale, yet the size must stay positive.
    return BoxShape{glm::abs(_size * scale)};
}

void BoxCollider::Describe(Fields& fields)
{
    fields.Optional("size", _size);
    Collider::Describe(fields);
}

Shape SphereCollider::ShapeAt(Vec3 scale) const
{
    const Vec3 size = glm::abs(scale);
    // A sphere can't be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
    // gives 1.5.
    return RoundShape{_radius * std::max({size.x, size.y, size.z}), 0.0f};
}

void SphereCollider::Describe(Fields& fields)
{
    fields.Optional("radius", _radius).AtLeast(0.0);
    Collider::Describe(fields);
}

void CapsuleCollider::SetSize(float radius, float height)
{
    _radius = radius;
    _height = height;
    MarkShapeChanged();
}

Shape CapsuleCollider::ShapeAt(Vec3 scale) const
{
    const Vec3 size = glm::abs(scale);
    // Width and height scale apart. Radius 0.5 and height 2 at scale (2, 1, 1) give radius 1 and
    // height 2, which is a sphere.
    return RoundShape{_radius * std::max(size.x, size.z), _height * size.y};
}

void CapsuleCollider::Describe(Fields& fields)
{
    fields.Optional("radius", _radius).AtLeast(0.0);
    fields.Optional("height", _height).AtLeast(0.0);
    Collider::Describe(fields);
}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
{
    // Shapes compare triangles by pointer, so a new object counts as a change even when its
    // contents are equal.
    _triangles = std::make_shared<Triangles>(Triangles{std::move(vertices), std::move(indices)});
    MarkShapeChanged();
}

void MeshCollider::OnCreate()
{
    const Model* model = Host().Find<Model>();
    // Triangles that are already set win over the model's.
    if (_triangles || !model || !model->GetAsset()) {
        return;
    }
    Triangles atRest;
    for (const ModelNode& node : model->GetAsset()->nodes) {
        if (node.mesh) {
            atRest.Append(node.mesh->Vertices(), node.mesh->Indices(),
                [&node](const Vertex& vertex) { return Vec3(node.restMatrix * Vec4(vertex.position, 1.0f)); });
        }
    }
    SetTriangles(std::move(atRest.vertices), std::move(atRest.indices));
}

Shape MeshCollider::ShapeAt(Vec3 scale) const
{
    return MeshShape{_triangles, scale};
}

void MeshCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Cloned(_triangles);
}

}
