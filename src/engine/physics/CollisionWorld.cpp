/*
 * Keeps a Bullet world with a body for each added collider, and answers sweeps, overlaps and
 * trigger checks from it. Added and marked colliders wait in a list that both queries work off
 * first; movement that nobody marked is found only by `SyncPoses`, which `Step` runs before it
 * looks for triggers around visitors. Sweeps go through the cast tree, overlaps through Bullet's
 * contact test. `Overlaps` and `Step` fill the same `_overlaps` buffer, so each of them overwrites
 * what the other left there.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/CollisionBody.h"

namespace Engine {

namespace {

/// Keeps the nearest hits in a caller's buffer, in order.
class NearestHits {
public:
    explicit NearestHits(std::span<RaycastHit> buffer)
        : _buffer(buffer)
    {
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_count); }
    /// How far a cast of this length need look for hits that would still be kept.
    [[nodiscard]] float Reach(float length) const
    {
        // Once the buffer is full, a hit beyond its last entry can't get in. The buffer must have
        // room for at least one hit, as an empty one has no last entry; `Physics::SphereCast`
        // turns empty ones away.
        return _count == _buffer.size() ? _buffer.back().distance : length;
    }

    void Offer(const SurfaceHit& hit, Collider& collider)
    {
        const auto kept = _buffer.first(_count);
        // A hit at the same distance as a kept one goes behind it, so that the first offered stays
        // first.
        const auto place =
            static_cast<size_t>(std::ranges::upper_bound(kept, hit.distance, {}, &RaycastHit::distance) - kept.begin());
        // Only a full buffer gets here, with a hit no nearer than its last.
        if (place == _buffer.size()) {
            return;
        }
        _count = std::min(_count + 1, _buffer.size());
        // The count has already grown, unless the buffer was full, and then the last hit drops
        // out. With room for three and 1, 4, 6 kept, an offer of 2 has place 1: 4 moves to the
        // end, 6 is lost, and 1, 2, 4 remain.
        std::shift_right(_buffer.begin() + place, _buffer.begin() + _count, 1);
        _buffer[place] = {hit.point, hit.normal, hit.distance, &collider};
    }

private:
    std::span<RaycastHit> _buffer;
    size_t _count = 0;
};

// Bullet asks `needsCollision` about each candidate and then hands over the contact points one by
// one. It holds references only, so the probe, the filter and the list must outlive the test.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, const ColliderFilter& filter, std::vector<Overlap>& overlaps)
        : _probe(probe)
        , _filter(filter)
        , _overlaps(overlaps)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const CollisionBody& body = CollisionBody::Of(*proxy);
        // A visitor is tested with its own body, which is in the world too and must not count as
        // its own overlap.
        return &body != &_probe && _filter.Accepts(body.GetCollider());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
        const btCollisionObjectWrapper* second, int, int) override
    {
        // Bullet also reports points of shapes that are merely close. Only a negative distance
        // means that they overlap.
        if (point.getDistance() < 0.0f) {
            // The normal points from the second object to the first, and either may be the probe.
            const bool isProbeFirst = first->getCollisionObject() == &_probe;
            const auto* other =
                static_cast<const CollisionBody*>((isProbeFirst ? second : first)->getCollisionObject());
            // Turned where needed, so that it leads the probe out of the other collider: with the
            // probe second, (0, 1, 0) becomes (0, -1, 0). A distance of -0.02 then becomes a depth
            // of 0.02.
            const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (isProbeFirst ? 1.0f : -1.0f);
            _overlaps.push_back({&other->GetCollider(), normal, -point.getDistance()});
        }
        return 0.0f;
    }

private:
    const btCollisionObject& _probe;
    const ColliderFilter& _filter;
    std::vector<Overlap>& _overlaps;
};

}

// The order of the members matters: the dispatcher, the broadphase and the world are each built
// from members above them, and are destroyed before them.
struct CollisionWorld::Bullet {
    /// Nothing is simulated in pairs, so the default pools of thousands of contacts would be wasted.
    static btDefaultCollisionConstructionInfo SmallPools()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 16;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
        return info;
    }

    // Without this the broadphase would look for overlapping pairs whenever a body is placed or
    // moved, only to give them to a cache that keeps none.
    Bullet() { broadphase.m_deferedcollide = true; }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    /// After the world, which they leave as they are destroyed.
    std::unordered_map<const Collider*, CollisionBody> bodiesByCollider;
    // In the order of adding. These pointers and those in `changed` lead into the map, whose
    // elements keep their addresses when it grows, so they hold until the entry is erased.
    std::vector<CollisionBody*> bodies;
    std::vector<CollisionBody*> changed;
    CastTree casts{bodies};
};

CollisionWorld::CollisionWorld()
    : _bullet(std::make_unique<Bullet>())
{
    Frame::On(Phase::Physics).Subscribe(this, &CollisionWorld::Step);
}

// Defined here because the header knows `Bullet` only by name, and a `unique_ptr` can't destroy an
// incomplete type.
CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider)
{
    // Built in place, as other lists keep its address. The collider must not be in the world
    // already: the map would keep its one body, but the lists would name it twice.
    CollisionBody& body = _bullet->bodiesByCollider.try_emplace(&collider, collider, _bullet->world).first->second;
    _bullet->bodies.push_back(&body);
    // Not placed yet: whoever takes an object from a pool usually moves it right after switching it on.
    _bullet->changed.push_back(&body);
}

void CollisionWorld::Remove(const Collider& collider)
{
    const auto entry = _bullet->bodiesByCollider.find(&collider);
    if (entry != _bullet->bodiesByCollider.end()) {
        // The cast tree and both lists must let go of the body before the map destroys it.
        _bullet->casts.Removed(entry->second);
        std::erase(_bullet->bodies, &entry->second);
        std::erase(_bullet->changed, &entry->second);
        _bullet->bodiesByCollider.erase(entry);
    }
}

void CollisionWorld::MarkChanged(const Collider& collider)
{
    const auto entry = _bullet->bodiesByCollider.find(&collider);
    if (entry != _bullet->bodiesByCollider.end()) {
        _bullet->changed.push_back(&entry->second);
    }
}

void CollisionWorld::SyncChanged()
{
    for (CollisionBody* body : _bullet->changed) {
        // The body takes its new pose first, and only then does the cast tree hear that it moved.
        body->Follow();
        _bullet->casts.Moved(*body);
    }
    _bullet->changed.clear();
}

void CollisionWorld::SyncPoses()
{
    // Marked bodies are followed whether they moved or not. After that every body is asked, which
    // costs more the more there are, so the queries leave this part out.
    SyncChanged();
    for (CollisionBody* body : _bullet->bodies) {
        if (body->HasMoved()) {
            body->Follow();
            _bullet->casts.Moved(*body);
        }
    }
}

std::vector<Collider*> CollisionWorld::Colliders() const
{
    std::vector<Collider*> colliders;
    for (const CollisionBody* body : _bullet->bodies) {
        colliders.push_back(&body->GetCollider());
    }
    return colliders;
}

int CollisionWorld::Sweep(const Cast& cast, const ColliderFilter& filter, std::span<RaycastHit> buffer)
{
    SyncChanged();
    NearestHits hits(buffer);
    // Each call returns how far the search still needs to look. With room for one hit, a cast of
    // 50 that meets something at 3 need look no further than 3 from then on.
    _bullet->casts.Find(cast, [&](CollisionBody& body) {
        if (filter.Accepts(body.GetCollider())) {
            if (const std::optional<SurfaceHit> hit = body.Sweep(cast)) {
                hits.Offer(*hit, body.GetCollider());
            }
        }
        return hits.Reach(cast.length);
    });
    return hits.Count();
}

std::span<const Overlap> CollisionWorld::Overlaps(Vec3 center, RoundShape shape, const ColliderFilter& filter)
{
    SyncChanged();
    btCapsuleShape capsule = CapsuleOf(shape);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    // A new collision object has no rotation, so setting the origin alone leaves the capsule
    // upright. The probe is never added to the world and lives only for this call.
    probe.getWorldTransform().setOrigin(ToBullet(center));

    _overlaps.clear();
    OverlapCollector collector(probe, filter, _overlaps);
    _bullet->world.contactTest(&probe, collector);
    return _overlaps;
}

void CollisionWorld::Step()
{
    SyncPoses();
    std::vector<TriggerContacts::Contact> contacts;
    for (CollisionBody* body : _bullet->bodies) {
        if (body->GetCollider().IsVisitor() && body->getCollisionShape()) {
            FindTriggersAround(*body, contacts);
        }
    }
    // Reported only after the loop, because the handlers may enable or destroy colliders, and that
    // would change `bodies` while it is being walked.
    _contacts.Report(contacts);
}

void CollisionWorld::FindTriggersAround(CollisionBody& visitor, std::vector<TriggerContacts::Contact>& contacts)
{
    _overlaps.clear();
    const ColliderFilter triggersOnly(LayerMask::All(), Triggers::Only);
    OverlapCollector collector(visitor, triggersOnly, _overlaps);
    _bullet->world.contactTest(&visitor, collector);
    for (const Overlap& overlap : _overlaps) {
        const TriggerContacts::Contact contact{overlap.collider, &visitor.GetCollider()};
        // A mesh overlaps once for each of its triangles.
        if (contacts.empty() || contacts.back() != contact) {
            contacts.push_back(contact);
        }
    }
}

}
