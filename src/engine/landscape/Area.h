#pragma once

#include "engine/render/Bounds.h"

namespace Engine {

/// Points on the ground are X and Z.
[[nodiscard]] inline Vec3 OnGround(Vec2 point, float height = 0.0f)
{
    return {point.x, height, point.y};
}

[[nodiscard]] inline Vec2 GroundPoint(Vec3 position)
{
    return {position.x, position.z};
}

/// A quarter turn to the right, seen from above.
[[nodiscard]] inline Vec2 RightOf(Vec2 direction)
{
    return {direction.y, -direction.x};
}

using Polyline = std::vector<Vec2>;

/// A curve through the same points.
[[nodiscard]] Polyline Rounded(const Polyline& line);
/// The same line in equal steps of about that length.
[[nodiscard]] Polyline InSteps(const Polyline& line, float step);
/// The same line, corners and all, with each stretch cut into equal steps of about that length.
[[nodiscard]] Polyline Subdivided(const Polyline& line, float step);
/// The way that the line runs at one of its points.
[[nodiscard]] Vec2 DirectionAt(const Polyline& line, size_t index);

/// A piece of ground. Content writes a circle as `[x, z, radius]`, a box as `[x1, z1, x2, z2]`, an outline as
/// `[[x, z], ...]`, and a winding band as `{"points": [[x, z], ...], "width": 3}`.
class Area {
public:
    Area() = default;
    [[nodiscard]] static Area Circle(Vec2 center, float radius);
    [[nodiscard]] static Area Box(Vec2 corner, Vec2 opposite);
    [[nodiscard]] static Area Outline(Polyline corners);
    [[nodiscard]] static Area Band(const Polyline& line, float width);

    /// How far a point lies outside the edge; negative inside. Far outside it may tell less than the truth.
    [[nodiscard]] float Distance(Vec2 point) const;
    /// The same, slower and true everywhere.
    [[nodiscard]] float ExactDistance(Vec2 point) const;
    /// Clockwise from above, so that the inside is to the right; the last point repeats the first.
    [[nodiscard]] const Polyline& Edge() const { return _edge; }
    [[nodiscard]] Vec2 Min() const { return _min; }
    [[nodiscard]] Vec2 Max() const { return _max; }

private:
    /// A run of the edge's pieces, with the box around them.
    struct Stretch {
        Vec2 min;
        Vec2 max;
        uint32_t first;
        uint32_t last;
    };

    void GatherStretches();
    /// Adds one stretch's pieces to the nearest so far and to the windings around the point.
    void Measure(const Stretch& stretch, Vec2 point, float& nearestSquared, int& windings) const;

    Polyline _edge;
    /// The edge cut into stretches, so that a lookup passes over those that lie too far away and do not cross its row.
    std::vector<Stretch> _stretches;
    Vec2 _min;
    Vec2 _max;
};

template <>
struct Codec<Area> {
    static void Read(Area& area, const Json& json, Reader& reader);
};

/// Throws a `ContentError` unless the line leads somewhere.
void RequireLine(const Polyline& line);

}
