/*
 * Builds simple solids out of level slices: a foot is made, resized into further slices, joined by
 * AddSides and closed by AddTop. Faces do not share vertices, which keeps their edges hard and
 * lets each have its own colour. Chance comes from the caller's stream, so the same stream in the
 * same state gives the same form.
 */
#include "engine/landscape/Forms.h"

#include <ranges>

namespace Engine {

namespace {

// The average of the corners; the slice must have at least one, or this divides by zero.
Vec3 MiddleOf(const Slice& slice)
{
    return std::accumulate(slice.begin(), slice.end(), Vec3()) / static_cast<float>(slice.size());
}

}

Color Shaded(Color color, float factor)
{
    return (color * factor).WithAlpha(color.a);
}

Color Varied(Color color, RandomStream& random, float spread)
{
    // One draw sets the factor for all channels, so the hue holds: a spread of 0.06 gives 0.94 to
    // 1.06.
    return Shaded(color, 1.0f + random.Range(-spread, spread));
}

Slice RoughSlice(Vec2 center, float radius, int corners, RandomStream& random)
{
    Slice slice;
    const float start = random.Value();
    for (int corner = 0; corner < corners; ++corner) {
        // A corner strays by at most a quarter of a step, so neighbours stay at least half a step
        // apart and keep their order. With four corners, that is an eighth of a turn.
        const float turns = start + (static_cast<float>(corner) + random.Range(-0.25f, 0.25f)) / corners;
        const Vec2 direction(std::sin(turns * 2.0f * Pi), std::cos(turns * 2.0f * Pi));
        slice.push_back(OnGround(center + direction * radius * random.Range(0.88f, RoughSliceReach)));
    }
    return slice;
}

Slice Resized(Slice slice, float scale, float height)
{
    const Vec3 middle = MiddleOf(slice);
    for (Vec3& corner : slice) {
        // The height is absolute, not added to the old one. A scale above 1 grows the slice, which
        // is why the lerp must not clamp.
        corner = OnGround(GroundPoint(LerpUnclamped(middle, corner, scale)), height);
    }
    return slice;
}

// Both slices need the same number of corners in the same order, as corners are joined by index.
void AddSides(Mesh& mesh, const Slice& lower, const Slice& upper, Color lowerColor, Color upperColor)
{
    for (size_t corner = 0; corner < lower.size(); ++corner) {
        const size_t next = (corner + 1) % lower.size();
        const size_t first = mesh.Vertices().size();
        mesh.AddFace({lower[corner], lower[next], upper[next], upper[corner]}, upperColor);
        // The first two vertices of the new face are its lower corners, so these alone take the
        // foot's colour. The order of corners passed to AddFace matters here.
        for (Vertex& foot : mesh.EditVertices().subspan(first) | std::views::take(2)) {
            foot.color = Pack(lowerColor);
        }
    }
}

void AddTop(Mesh& mesh, const Slice& slice, Color color)
{
    const auto first = static_cast<uint32_t>(mesh.Vertices().size());
    for (const Vec3& corner : slice) {
        mesh.AddVertex({corner, Axis::Up, Pack(color)});
    }
    // A fan around the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. Fewer
    // than three give none.
    for (uint32_t corner = 2; corner < slice.size(); ++corner) {
        mesh.AddTriangle(first, first + corner - 1, first + corner);
    }
}

void AddBeam(Mesh& mesh, Vec3 from, Vec3 to, Vec2 section, Color color)
{
    const Vec3 along = Normalized(to - from);
    // A nearly upright beam is almost parallel to Up, and their cross product would be too short
    // to give a direction, so Forward stands in. The two ends must differ for the beam to have a
    // direction at all.
    const Vec3 side = Normalized(glm::cross(std::abs(along.y) > 0.9f ? Axis::Forward : Axis::Up, along));
    const Vec3 right = side * (0.5f * section.x);
    const Vec3 up = glm::cross(along, side) * (0.5f * section.y);
    const auto endAt = [&](Vec3 end) {
        return Slice{end - right - up, end + right - up, end + right + up, end - right + up};
    };
    const Slice start = endAt(from);
    const Slice end = endAt(to);
    AddSides(mesh, start, end, color, color);
    mesh.AddFace({end[0], end[1], end[2], end[3]}, color);
    // Wound the other way round from the far end, so that both ends face outward.
    mesh.AddFace({start[3], start[2], start[1], start[0]}, color);
}

void AddPebble(Mesh& mesh, Vec2 place, float radius, Color color, RandomStream& random)
{
    // A few pixels across: a rough four-sided one reads as a pebble as well as one of more sides.
    constexpr int Corners = 4;
    const Slice foot = RoughSlice(place, radius, Corners, random);
    const Slice top = Resized(foot, 0.6f, radius * random.Range(0.45f, 0.75f));
    AddSides(mesh, foot, top, Shaded(color, 0.8f), color);
    AddTop(mesh, top, color);
}

void AddTuft(Mesh& mesh, Vec2 place, float height, Color color, RandomStream& random)
{
    constexpr uint8_t TipSway = 150;
    // Each corner of a rough slice around the origin serves as the direction of one blade,
    // spreading them unevenly all round.
    for (const Vec3& outward : RoughSlice({}, 1.0f, random.Range(4, 7), random)) {
        const Vec3 root = OnGround(place) + outward * height * 0.1f;
        const Vec3 across = glm::cross(Axis::Up, outward) * height * 0.13f;
        const Vec3 tip = root + (outward * random.Range(0.25f, 0.7f) + Axis::Up * random.Range(0.65f, 1.0f)) * height;
        // Lit like the ground that it grows from, on both of its sides: the painted ground is drawn from behind too.
        const uint32_t left = mesh.AddVertex({root - across, Axis::Up, Pack(Shaded(color, 0.7f))});
        const uint32_t right = mesh.AddVertex({root + across, Axis::Up, Pack(Shaded(color, 0.7f))});
        // Only the tip is given sway, so that the blade bends from its root.
        const uint32_t top = mesh.AddVertex({.position = tip, .color = Pack(Varied(color, random)), .sway = TipSway});
        mesh.AddTriangle(left, right, top);
    }
}

}
