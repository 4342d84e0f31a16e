/*
 * Builds the solids behind the shape words. Lathe, Prism and Sweep each lay out a list of rings
 * with equally many points, and Loft or LoftWedge joins neighbouring rings with walls, closes the
 * ends and turns the result outward. Box only chooses corner points and leaves the faces to Hull,
 * which takes its winding from the plane normals instead. Rounded and Circle prepare paths and
 * sections for Sweep.
 */
#include "bake/models/Shapes.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <set>

namespace Bake::Shapes {

namespace {

constexpr float Flat = 1e-5f;

struct Ring {
    std::vector<vec3> points;
    // Colours the walls between the ring before and this one, so the first ring's own colour goes
    // unused.
    StretchColor color = {};
};

void AddFace(Mesh& mesh, const std::vector<vec3>& points, const StretchColor& color)
{
    const std::size_t before = mesh.faces.size();
    mesh.AddFace(points);
    // The mesh may not have taken the face, and painting regardless would then recolour the one
    // before it.
    if (color && mesh.faces.size() > before) {
        mesh.faces.back().Paint(*color);
    }
}

/// Lets authors list points in either direction: a closed solid that is inside out has a negative volume.
void TurnOutward(Mesh& solid)
{
    // The sign of a closed solid's volume does not depend on this point; a central one keeps the
    // terms small. All faces are flipped together, so they must already be wound alike.
    const vec3 origin = solid.GetBounds().Center();
    float volume = 0.0f;
    for (const auto& face : solid.faces) {
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            volume += dot(face.corners[0].position - origin,
                cross(face.corners[i - 1].position - origin, face.corners[i].position - origin));
        }
    }
    if (volume < 0.0f) {
        for (auto& face : solid.faces) {
            std::ranges::reverse(face.corners);
        }
    }
}

void AddWalls(Mesh& mesh, const std::vector<Ring>& rings, std::size_t sides)
{
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        const auto& from = rings[ring - 1].points;
        const auto& to = rings[ring].points;
        for (std::size_t side = 0; side < sides; ++side) {
            // Closes a whole ring by going back to its first point. An open arc passes one side
            // fewer than it has points and never wraps.
            const std::size_t next = (side + 1) % from.size();
            AddFace(mesh, {from[side], from[next], to[next], to[side]}, rings[ring].color);
        }
    }
}

/// A solid through closed rings, with a lid at each end unless the ends meet.
Mesh Loft(const std::vector<Ring>& rings)
{
    Mesh mesh;
    const auto& first = rings.front().points;
    AddWalls(mesh, rings, first.size());
    // The comparison is exact, so the ends meet only if both rings were worked out from the same
    // values.
    if (first != rings.back().points) {
        // The first lid is reversed so that it runs against the walls beside it, as the last one
        // does in its own order. It takes the colour of the first stretch, which is why there must
        // be at least two rings.
        AddFace(mesh, {first.rbegin(), first.rend()}, rings[1].color);
        AddFace(mesh, rings.back().points, rings.back().color);
    }
    TurnOutward(mesh);
    return mesh;
}

/// A solid through open arcs whose first and last are the same.
Mesh LoftWedge(const std::vector<Ring>& arcs)
{
    Mesh mesh;
    AddWalls(mesh, arcs, arcs.front().points.size() - 1);
    std::vector<vec3> start;
    std::vector<vec3> end;
    for (const Ring& arc : arcs) {
        start.push_back(arc.points.front());
        // Inserted at the front to run the other way from the start face, since the two cuts look
        // in opposite directions.
        end.insert(end.begin(), arc.points.back());
    }
    AddFace(mesh, start, arcs.back().color);
    AddFace(mesh, end, arcs.back().color);
    TurnOutward(mesh);
    return mesh;
}

Ring LatheRing(const ProfilePoint& point, const LatheOptions& options, int count)
{
    Ring ring{{}, point.color};
    const float step = options.arc / static_cast<float>(options.sides);
    // A whole lathe has a flat side, not an edge, in front.
    const float start = count == options.sides ? step / 2.0f : -options.arc / 2.0f;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(start + step * static_cast<float>(i));
        const vec2 round(std::sin(angle), std::cos(angle));
        // At a squareness of 0 the circle is unchanged. Larger values push points toward the
        // corners of the square: at 0.5, the 0.707 of a diagonal point becomes 0.841.
        const vec2 offset = point.radii * sign(round) * pow(abs(round), vec2(1.0f - options.squareness));
        ring.points.emplace_back(offset.x, point.y, offset.y + point.forward);
    }
    return ring;
}

bool IsHoop(const std::vector<ProfilePoint>& profile)
{
    // Such a profile already encloses an area, so an arc of it needs no points on the axis.
    return profile.front().radii == profile.back().radii && profile.front().y == profile.back().y;
}

void CloseAlongAxis(std::vector<ProfilePoint>& profile)
{
    // Both axis points are copied before the profile changes. The bottom one is used twice, first
    // and last, so that the cut faces have a closed outline.
    const ProfilePoint bottom{vec2(0.0f), profile.front().y, profile.front().forward, profile.back().color};
    const ProfilePoint top{vec2(0.0f), profile.back().y, profile.back().forward, profile.back().color};
    // This ring now ends the stretch from the axis, the underside, which takes the colour of the
    // wall above it.
    profile.front().color = profile[1].color;
    profile.insert(profile.begin(), bottom);
    profile.insert(profile.end(), {top, bottom});
}

/// Moves each edge of a counter-clockwise outline inward.
std::vector<vec2> Inset(const std::vector<vec2>& outline, float distance)
{
    constexpr float SharpestMitre = 0.3f;
    // Turns the edge's direction a quarter to the left, which is inward only for a
    // counter-clockwise outline.
    const auto inward = [](vec2 from, vec2 to) { return normalize(vec2(from.y - to.y, to.x - from.x)); };
    std::vector<vec2> inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const vec2 after = inward(outline[i], outline[(i + 1) % outline.size()]);
        // At a right angle the dot product is 0 and the corner moves by the full distance along
        // both normals; on a straight edge it is 1 and the sum is halved. The lower bound of 0.3
        // keeps very sharp corners from shooting far away.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1.0f + dot(before, after), SharpestMitre));
    }
    return inset;
}

bool IsClockwise(const std::vector<vec2>& outline)
{
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2 next = outline[(i + 1) % outline.size()];
        // Adds up to twice the signed area, of which only the sign matters.
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    return area < 0.0f;
}

Ring RingAtDepth(const std::vector<vec2>& outline, float z)
{
    Ring ring;
    for (const vec2& point : outline) {
        ring.points.emplace_back(point, z);
    }
    return ring;
}

/// The indices of the points in the plane; none if any point lies in front of it.
std::vector<std::size_t> PointsOnHullPlane(const std::vector<vec3>& points, vec3 origin, vec3 normal)
{
    std::vector<std::size_t> onPlane;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float height = dot(points[i] - origin, normal);
        if (height > Flat) {
            return {};
        }
        if (height > -Flat) {
            onPlane.push_back(i);
        }
    }
    return onPlane;
}

/// The outline of points in one plane, by wrapping a string around them.
std::vector<vec3> Wrap(const std::vector<vec3>& points, const std::vector<std::size_t>& indices, vec3 normal)
{
    const auto isNearer = [&](std::size_t a, std::size_t b) {
        return distance(points[a], points[indices[0]]) < distance(points[b], points[indices[0]]);
    };
    // The point farthest from any other is sure to be a corner. Starting inside the outline would
    // mean never coming back to the start.
    std::vector<vec3> outline = {points[*std::ranges::max_element(indices, isNearer)]};
    // The count bounds the loop even if rounding keeps it from meeting its start.
    while (outline.size() < indices.size()) {
        const vec3 from = outline.back();
        vec3 best = from;
        for (const std::size_t index : indices) {
            const float turn = dot(cross(best - from, points[index] - from), normal);
            const bool isStraight = std::abs(turn) <= Flat * distance(best, from);
            // Takes whichever point lies furthest to the right, so the outline runs
            // counter-clockwise seen from the normal's tip. Among points in line the farthest
            // wins, which leaves out those in the middle of an edge.
            if (isStraight ? distance(points[index], from) > distance(best, from) : turn < 0.0f) {
                best = points[index];
            }
        }
        if (distance(best, outline.front()) < Flat) {
            break;
        }
        outline.push_back(best);
    }
    return outline;
}

vec3 Tangent(const std::vector<PathPoint>& path, std::size_t i)
{
    const auto along = [&](std::size_t to) { return normalize(path[to].position - path[to - 1].position); };
    // Averages the directions into and out of the point. At either end both indices are clamped to
    // the same stretch, so its direction is used alone.
    return normalize(along(std::max<std::size_t>(i, 1)) + along(std::min(i + 1, path.size() - 1)));
}

}

Mesh Box(vec3 size, float bevel)
{
    const vec3 half = size / 2.0f;
    std::vector<vec3> points;
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // A bevelled corner becomes three points, each reaching the full size on one axis only;
        // their hull has 6 sides, 12 edge strips and 8 corner triangles. A sharp corner needs just
        // one point.
        for (int axis = 0; axis < (bevel > 0.0f ? 3 : 1); ++axis) {
            vec3 point = half - bevel;
            point[axis] = half[axis];
            // Raised by half the height, so the box stands on y = 0.
            points.push_back(point * side + vec3(0.0f, half.y, 0.0f));
        }
    }
    return Hull(points);
}

Mesh Hull(const std::vector<vec3>& points)
{
    // Recipes wrap a few dozen points at most, so trying every plane is fast enough, and keeps flat sides whole.
    Mesh mesh;
    std::set<std::vector<std::size_t>> sides;
    const auto tryPlane = [&](vec3 origin, vec3 normal) {
        const auto side = PointsOnHullPlane(points, origin, normal);
        if (side.size() >= 3
            && (sides.insert(side).second || (side.size() == points.size() && mesh.faces.size() < 2))) {
            mesh.AddFace(Wrap(points, side, normal));
        }
    };
    for (std::size_t a = 0; a < points.size(); ++a) {
        for (std::size_t b = a + 1; b < points.size(); ++b) {
            for (std::size_t c = b + 1; c < points.size(); ++c) {
                const vec3 normal = cross(points[b] - points[a], points[c] - points[a]);
                // Three points in a line span no plane.
                if (length(normal) > Flat * Flat) {
                    tryPlane(points[a], normalize(normal));
                    // The order of three points does not tell which way is out, so both directions
                    // are tried; the one with points in front comes back empty.
                    tryPlane(points[a], -normalize(normal));
                }
            }
        }
    }
    return mesh;
}

Mesh Lathe(std::vector<ProfilePoint> profile, const LatheOptions& options)
{
    const bool isWhole = options.arc >= 360.0f;
    if (!isWhole && !IsHoop(profile)) {
        CloseAlongAxis(profile);
    }
    std::vector<Ring> rings;
    for (const auto& point : profile) {
        // An arc has one more point than sides, because its ends do not meet.
        rings.push_back(LatheRing(point, options, isWhole ? options.sides : options.sides + 1));
    }
    return isWhole ? Loft(rings) : LoftWedge(rings);
}

Mesh Prism(std::vector<vec2> outline, float depth, float bevel)
{
    // Repeated points must go before Inset, which cannot give an edge of no length a direction. A
    // last point that repeats the first goes for the same reason.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) {
        outline.pop_back();
    }
    if (IsClockwise(outline)) {
        std::ranges::reverse(outline);
    }
    const float half = depth / 2.0f;
    // A depth of 0.2 with a bevel of 0.03 puts the rings at -0.1, -0.07, 0.07 and 0.1. A bevel
    // deeper than half the depth brings both shoulders to the middle instead of letting them
    // cross.
    const float shoulder = std::max(half - bevel, 0.0f);
    const auto inner = Inset(outline, bevel);
    return Loft({RingAtDepth(inner, -half), RingAtDepth(outline, -shoulder), RingAtDepth(outline, shoulder),
        RingAtDepth(inner, half)});
}

Mesh Sweep(const std::vector<vec2>& section, const std::vector<PathPoint>& path)
{
    vec3 tangent = Tangent(path, 0);
    const bool runsAlongX = std::abs(tangent.x) > std::abs(tangent.z) && std::abs(tangent.x) > std::abs(tangent.y);
    // Any axis not parallel to the path will do; the next line takes away the part that runs along
    // it, so that the side is square to the path.
    const vec3 across = runsAlongX ? vec3(0, 1, 0) : vec3(1, 0, 0);
    vec3 side = normalize(across - tangent * dot(across, tangent));

    std::vector<Ring> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Carrying the frame along keeps the tube from twisting.
        side = RotationBetween(tangent, Tangent(path, i)) * side;
        tangent = Tangent(path, i);
        Ring& ring = rings.emplace_back(Ring{{}, path[i].color});
        for (const vec2& point : section) {
            ring.points.push_back(
                path[i].position + (side * point.x + cross(side, tangent) * point.y) * path[i].radius);
        }
    }
    return Loft(rings);
}

std::vector<vec2> Circle(int sides)
{
    std::vector<vec2> points;
    for (int i = 0; i < sides; ++i) {
        // The half step gives the section a flat side rather than a corner at the top: four sides
        // make an upright square.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        points.emplace_back(std::sin(angle), std::cos(angle));
    }
    return points;
}

std::vector<PathPoint> Rounded(const std::vector<PathPoint>& path, int pieces)
{
    const auto at = [&](std::size_t i) {
        const PathPoint& point = path[std::min(i, path.size() - 1)];
        // The radius goes through the spline with the position, so thickness changes as smoothly
        // as direction.
        return vec4(point.position, point.radius);
    };
    std::vector<PathPoint> curve = {path.front()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int piece = 1; piece <= pieces; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            // Indices beyond either end are held at the end points; the lower one is tested first
            // because an unsigned index would wrap. With one piece the share is 1, which gives
            // back the point itself.
            const vec4 point = glm::catmullRom(at(i < 2 ? 0 : i - 2), at(i - 1), at(i), at(i + 1), share);
            // The spline can swing past its points, and a radius must not fall below zero. Every
            // piece has the colour of the point it leads to.
            curve.push_back({vec3(point), std::max(point.w, 0.0f), path[i].color});
        }
    }
    return curve;
}

}
