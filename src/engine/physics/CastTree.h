#pragma once

#include "engine/physics/CollisionWorld.h"

namespace Engine {

class CollisionBody;

/// Finds the bodies whose bounds lie along a cast. Bounds that stand still sit in a tree laid out in one array, which
/// a cast walks without chasing pointers; bodies that have moved since the tree was built are tried one by one until
/// enough of them have moved to make building it again worth while.
class CastTree {
public:
    /// Where a body is kept: a leaf of the tree, or the list of those that have moved since it was built.
    struct Place {
        int leaf = -1;
        int loose = -1;
    };

    /// `bodies` are all the world's, which it builds from.
    explicit CastTree(const std::vector<CollisionBody*>& bodies)
        : _bodies(bodies)
    {
    }

    /// Its pose or shape has changed, or it has entered or left Bullet's world.
    void Moved(CollisionBody& body);
    void Removed(CollisionBody& body);

    /// Shows `visit` each body in the world whose bounds, grown by the cast's radius, the cast passes through, in no
    /// particular order. `visit` returns how far the cast still needs to look, which never grows.
    template <typename Visit>
    void Find(const Cast& cast, Visit visit);

private:
    struct Bounds {
        Vec3 min;
        Vec3 max;
    };
    /// A leaf holds `count` bodies from `first` on; any other node has its two children at `first` and `first + 1`.
    struct Node {
        Bounds bounds;
        std::uint32_t first;
        std::uint32_t count;
    };
    struct Leaf {
        Bounds bounds;
        /// Empty once it has moved.
        CollisionBody* body;
        Vec3 center;
    };
    /// A cast's line, ready for testing against bounds.
    struct Line {
        /// Its origin, moved by the radius toward the low and the high corner of bounds.
        Vec3 lowCorner;
        Vec3 highCorner;
        Vec3 inverseDirection;
    };

    static Bounds BoundsOf(const CollisionBody& body);
    /// Where the line enters the bounds, or a negative number when it misses them within `reach`.
    static float Enters(const Line& line, const Bounds& bounds, float reach);
    void Rebuild();
    void Split(std::uint32_t node, std::uint32_t first, std::uint32_t count);
    void Unlist(CollisionBody& body);
    [[nodiscard]] bool IsWorthRebuilding() const;

    /// Deep enough for any tree that halves its bodies at every level.
    static constexpr int MostLevels = 64;

    std::vector<Node> _nodes;
    std::vector<Leaf> _leaves;
    std::vector<CollisionBody*> _loose;
    const std::vector<CollisionBody*>& _bodies;
};

inline float CastTree::Enters(const Line& line, const Bounds& bounds, float reach)
{
    float enters = 0.0f;
    float leaves = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = (bounds.min[axis] - line.lowCorner[axis]) * line.inverseDirection[axis];
        const float high = (bounds.max[axis] - line.highCorner[axis]) * line.inverseDirection[axis];
        enters = std::max(enters, std::min(low, high));
        leaves = std::min(leaves, std::max(low, high));
    }
    return enters <= leaves ? enters : -1.0f;
}

template <typename Visit>
void CastTree::Find(const Cast& cast, Visit visit)
{
    if (IsWorthRebuilding()) {
        Rebuild();
    }
    // A huge number rather than infinity, so that a line that runs along a side never multiplies zero by infinity.
    constexpr float Steep = 1e18f;
    // Meeting bounds grown by the radius is meeting the bounds themselves from an origin moved by the radius.
    Line line{cast.origin + cast.radius, cast.origin - cast.radius, {}};
    for (int axis = 0; axis < 3; ++axis) {
        line.inverseDirection[axis] = cast.direction[axis] == 0.0f ? Steep : 1.0f / cast.direction[axis];
    }

    float reach = cast.length;
    // The nearer child is looked at first, so that what it hits may spare the farther one.
    struct Pending {
        std::uint32_t node;
        float enters;
    };
    std::array<Pending, MostLevels + 1> pending;
    int pendingCount = 0;
    if (!_nodes.empty()) {
        if (const float enters = Enters(line, _nodes[0].bounds, reach); enters >= 0.0f) {
            pending[pendingCount++] = {0, enters};
        }
    }
    while (pendingCount > 0) {
        const Pending next = pending[--pendingCount];
        if (next.enters > reach) {
            continue;
        }
        const Node& node = _nodes[next.node];
        if (node.count == 0) {
            const float entersFirst = Enters(line, _nodes[node.first].bounds, reach);
            const float entersSecond = Enters(line, _nodes[node.first + 1].bounds, reach);
            const bool isFirstNearer = entersSecond < 0.0f || (entersFirst >= 0.0f && entersFirst <= entersSecond);
            const Pending first{node.first, entersFirst};
            const Pending second{node.first + 1, entersSecond};
            for (const Pending& child : isFirstNearer ? std::array{second, first} : std::array{first, second}) {
                if (child.enters >= 0.0f) {
                    pending[pendingCount++] = child;
                }
            }
            continue;
        }
        for (std::uint32_t index = node.first; index < node.first + node.count; ++index) {
            const Leaf& leaf = _leaves[index];
            if (leaf.body && Enters(line, leaf.bounds, reach) >= 0.0f) {
                reach = visit(*leaf.body);
            }
        }
    }
    for (size_t index = 0; index < _loose.size(); ++index) {
        if (Enters(line, BoundsOf(*_loose[index]), reach) >= 0.0f) {
            reach = visit(*_loose[index]);
        }
    }
}

}
