#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    [[nodiscard]] static Bounds Around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    [[nodiscard]] bool IsEmpty() const { return min.x > max.x; }
    [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    [[nodiscard]] Bounds Grown(float margin) const { return IsEmpty() ? *this : Bounds{min - margin, max + margin}; }
    /// The smallest box that holds this one once it is moved.
    [[nodiscard]] Bounds Transformed(const Mat4& transform) const;
    [[nodiscard]] std::array<Vec3, 8> Corners() const;
};

/// The space that a camera sees.
class Frustum {
public:
    /// Its planes, a bit each.
    using Planes = uint8_t;
    static constexpr Planes AllPlanes = 0x3F;

    explicit Frustum(const Mat4& viewProjection);

    /// May say yes to a box just outside a corner; never says no to one inside.
    [[nodiscard]] bool Touches(const Bounds& bounds) const;
    /// As `Touches`, testing only the planes in `planes`, and leaving there those that the box reaches across, as
    /// `TouchesSwept` does.
    [[nodiscard]] bool Touches(const Bounds& bounds, Planes& planes) const;
    /// Whether a box touches it anywhere on its way as it is moved by `sweep`, as a shadow is cast.
    [[nodiscard]] bool TouchesSwept(const Bounds& bounds, Vec3 sweep) const;
    /// As `TouchesSwept`, testing only the planes in `planes`, and leaving there those that the box reaches across: a
    /// box inside it, swept by as much or less, is tested only against those, and gets the answer that all six would
    /// give it.
    [[nodiscard]] bool TouchesSwept(const Bounds& bounds, Vec3 sweep, Planes& planes) const;

private:
    template <bool IsSwept>
    [[nodiscard]] bool TouchesPlanes(const Bounds& bounds, Vec3 sweep, Planes& planes) const;

    std::array<Vec4, 6> _planes;
    /// Each plane's normal without its signs, by which half a box's size reaches toward the plane.
    std::array<Vec3, 6> _reaches;
};

}
