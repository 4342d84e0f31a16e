/*
 * Keeps a bounding box tree over collision bodies, plus a loose list of those that have moved
 * since it was built. Each body's CastPlace holds its index in the leaves and in the loose list,
 * -1 meaning absent, and must change together with them. Moved and Removed leave the tree's shape
 * alone and only empty a leaf, so a leaf's body may be null until Rebuild starts afresh.
 */
#include "engine/physics/CastTree.h"

#include "engine/physics/CollisionBody.h"

#include <algorithm>

namespace Engine {

namespace {

/// Bodies to a leaf of the tree.
constexpr std::uint32_t LeafSize = 4;
/// However few stand still, this many may move before the tree is built again.
constexpr size_t FewMoved = 8;
/// And besides those, this share of the tree's bodies.
constexpr size_t MovedShare = 8;

}

CastTree::Bounds CastTree::BoundsOf(const CollisionBody& body)
{
    // The body must have a broadphase handle; Rebuild checks for one before calling.
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    return {FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
}

void CastTree::Moved(CollisionBody& body)
{
    CastTree::Place& place = body.CastPlace();
    if (place.leaf >= 0) {
        _leaves[place.leaf].body = nullptr;
        place.leaf = -1;
    }
    // Without a handle there are no bounds to test, so the body belongs in neither list.
    if (!body.getBroadphaseHandle()) {
        Unlist(body);
    } else if (place.loose < 0) {
        place.loose = static_cast<int>(_loose.size());
        _loose.push_back(&body);
    }
}

void CastTree::Removed(CollisionBody& body)
{
    CastTree::Place& place = body.CastPlace();
    if (place.leaf >= 0) {
        _leaves[place.leaf].body = nullptr;
        place.leaf = -1;
    }
    Unlist(body);
}

void CastTree::Unlist(CollisionBody& body)
{
    CastTree::Place& place = body.CastPlace();
    if (place.loose < 0) {
        return;
    }
    // The last entry fills the gap, so removal needs no shifting: taking A from A, B, C leaves C,
    // B, and C's index becomes 0. If the body is itself the last, its index is rewritten here,
    // which is why -1 is set at the very end.
    CollisionBody* last = _loose.back();
    _loose[place.loose] = last;
    last->CastPlace().loose = place.loose;
    _loose.pop_back();
    place.loose = -1;
}

bool CastTree::IsWorthRebuilding() const
{
    // With 100 leaves the limit is 8 + 12 = 20, so the 21st loose body makes a rebuild worthwhile.
    return _loose.size() > FewMoved + _leaves.size() / MovedShare;
}

void CastTree::Rebuild()
{
    _leaves.clear();
    _loose.clear();
    _nodes.clear();
    for (CollisionBody* body : _bodies) {
        // Bodies without a handle are reset as well, or they would keep indices into lists just
        // cleared.
        body->CastPlace() = {};
        if (body->getBroadphaseHandle()) {
            const Bounds bounds = BoundsOf(*body);
            _leaves.push_back({bounds, body, (bounds.min + bounds.max) / 2.0f});
        }
    }
    if (_leaves.empty()) {
        return;
    }
    _nodes.emplace_back();
    Split(0, 0, static_cast<std::uint32_t>(_leaves.size()));
    // Indices are handed out only now because Split reorders the leaves.
    for (size_t index = 0; index < _leaves.size(); ++index) {
        _leaves[index].body->CastPlace().leaf = static_cast<int>(index);
    }
}

void CastTree::Split(std::uint32_t node, std::uint32_t first, std::uint32_t count)
{
    const auto begin = _leaves.begin() + first;
    const auto end = begin + count;
    Bounds bounds = begin->bounds;
    Bounds centers{begin->center, begin->center};
    for (auto leaf = begin; leaf != end; ++leaf) {
        bounds = {glm::min(bounds.min, leaf->bounds.min), glm::max(bounds.max, leaf->bounds.max)};
        centers = {glm::min(centers.min, leaf->center), glm::max(centers.max, leaf->center)};
    }
    if (count <= LeafSize) {
        // A count above 0 marks a node that holds leaves, starting at `first`; inner nodes have
        // count 0 and store the index of their first child instead.
        _nodes[node] = {bounds, first, count};
        return;
    }

    // Halved across the widest spread of centres, which keeps the tree balanced whatever the layout.
    const Vec3 spread = centers.max - centers.min;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    // Dividing by number rather than position ends the recursion even when all centres coincide: 9
    // leaves become 4 and 5, then the 5 become 2 and 3.
    const std::uint32_t half = count / 2;
    std::nth_element(
        begin, begin + half, end, [axis](const Leaf& a, const Leaf& b) { return a.center[axis] < b.center[axis]; });
    const auto children = static_cast<std::uint32_t>(_nodes.size());
    // Growing the vector may move its nodes, so they are addressed by index and never by a kept
    // reference. The two children lie side by side, and one index finds both.
    _nodes.resize(_nodes.size() + 2);
    _nodes[node] = {bounds, children, 0};
    Split(children, first, half);
    Split(children + 1, first + half, count - half);
}

}
