#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/TriggerContacts.h"

namespace Engine {

class CollisionBody;

/// A ray, or with a radius a moving sphere.
struct Cast {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
    float length;
    float radius;
};

/// Moving `depth` along `normal` takes a shape out of `collider`.
struct Overlap {
    Collider* collider;
    Vec3 normal;
    float depth;
};

/// The enabled colliders, as Bullet sees them. Only the physics folder uses it; the game asks `Physics`.
class CollisionWorld final : public Object {
public:
    CollisionWorld();
    ~CollisionWorld() override;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// Has its pose and shape read again before the next query.
    void MarkChanged(const Collider& collider);
    void SyncPoses();

    /// In the order in which they were enabled.
    [[nodiscard]] std::vector<Collider*> Colliders() const;
    [[nodiscard]] TriggerContacts& Contacts() { return _contacts; }

    int Sweep(const Cast& cast, const ColliderFilter& filter, std::span<RaycastHit> hits);
    /// What an upright capsule overlaps. A mesh may be listed once for each triangle. Good until the next call.
    [[nodiscard]] std::span<const Overlap> Overlaps(Vec3 center, RoundShape shape, const ColliderFilter& filter);

private:
    struct Bullet;

    void Step();
    void SyncChanged();
    void FindTriggersAround(CollisionBody& visitor, std::vector<TriggerContacts::Contact>& contacts);

    std::unique_ptr<Bullet> _bullet;
    std::vector<Overlap> _overlaps;
    TriggerContacts _contacts;
};

}
