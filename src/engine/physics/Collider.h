#pragma once

#include "engine/Engine.h"

namespace Engine {

struct Triangles {
    /// Adds another mesh, each of whose vertices goes where `place` says.
    template <typename Vertices, typename Place>
    void Append(const Vertices& moreVertices, std::span<const std::uint32_t> moreIndices, Place place)
    {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        std::ranges::transform(moreVertices, std::back_inserter(vertices), place);
        std::ranges::transform(moreIndices, std::back_inserter(indices), [first](auto index) { return first + index; });
    }

    std::vector<Vec3> vertices;
    /// Three to a triangle, clockwise seen from outside.
    std::vector<std::uint32_t> indices;
};

struct BoxShape {
    Vec3 size;
    bool operator==(const BoxShape&) const = default;
};

/// An upright capsule; a sphere when it is no higher than it is wide.
struct RoundShape {
    float radius;
    float height;
    bool operator==(const RoundShape&) const = default;
};

struct MeshShape {
    std::shared_ptr<const Triangles> triangles;
    Vec3 scale;
    bool operator==(const MeshShape&) const = default;
};

/// A collider's form around its centre, in metres.
using Shape = std::variant<BoxShape, RoundShape, MeshShape>;

/// A volume that casts can hit. A solid one stops characters and rigid bodies; a trigger reports its visitors.
/// It is on its object's layer, and follows that object: a move shows from the next frame's physics phase, or after
/// `Physics::SyncPoses`.
class Collider : public Component {
public:
    // Raised on both the trigger and its visitor, with the other one. Each entry gets its exit, also when either is
    // switched off or destroyed.
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerStayed;
    Event<Collider&> TriggerExited;

    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// Whether triggers notice this collider. Character controllers are visitors; others only when told so.
    [[nodiscard]] bool IsVisitor() const { return _isVisitor; }
    void SetVisitor(bool isVisitor) { _isVisitor = isVisitor; }
    [[nodiscard]] Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    [[nodiscard]] Vec3 WorldCenter() const { return Host().TransformPoint(_center); }

    /// Its form on an object of that world scale.
    [[nodiscard]] virtual Shape ShapeAt(Vec3 scale) const = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void MarkShapeChanged();

private:
    Vec3 _center{0.0f};
    bool _isTrigger = false;
    bool _isVisitor = false;
};

class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    [[nodiscard]] Shape ShapeAt(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    Vec3 _size{1.0f};
};

class SphereCollider final : public Collider {
public:
    [[nodiscard]] float Radius() const { return _radius; }

    [[nodiscard]] Shape ShapeAt(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
};

/// Stands along its object's up axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    [[nodiscard]] float Radius() const { return _radius; }
    [[nodiscard]] float Height() const { return _height; }
    void SetSize(float radius, float height);

    [[nodiscard]] Shape ShapeAt(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

/// A two-sided surface of any form, for ground and cliffs: the triangles that code gives it, or else those of its
/// object's `Model`. It has no inside, so a box makes the better trigger.
class MeshCollider final : public Collider {
public:
    /// In its object's own space.
    void SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

    [[nodiscard]] Shape ShapeAt(Vec3 scale) const override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::shared_ptr<const Triangles> _triangles;
};

}
