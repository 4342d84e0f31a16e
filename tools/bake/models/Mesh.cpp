/*
 * Holds the polygons that models are made of, and moves, measures and triangulates them. Much
 * rests on winding: Normal reads the outward side from the order of the corners, Triangles judges
 * each corner against that normal, and Transform reverses the order when a matrix mirrors. AddFace
 * lets in no face without area, so the faces it adds have a normal and at least three corners.
 * MarkSolid draws its numbers from one counter for the whole process.
 */
#include "bake/models/Mesh.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>

namespace Bake {

namespace {

constexpr float SamePoint = 1e-5f;
constexpr float NoArea = 1e-9f;

/// Positive where the path a, b, c turns the way the face is wound.
float Turn(vec3 a, vec3 b, vec3 c, vec3 normal)
{
    return dot(cross(b - a, c - b), normal);
}

bool IsEar(const std::vector<vec3>& outline, std::size_t tip, vec3 normal)
{
    const vec3 a = outline[(tip + outline.size() - 1) % outline.size()];
    const vec3 b = outline[tip];
    const vec3 c = outline[(tip + 1) % outline.size()];
    // A point level with the cut from c to a counts as inside, one on the other two edges does
    // not. Corners at the same position as a, b or c are passed over, so an outline that touches
    // itself can still be cut.
    const auto isInside = [&](vec3 point) {
        return point != a && point != b && point != c && Turn(a, b, point, normal) > 0 && Turn(b, c, point, normal) > 0
            && Turn(c, a, point, normal) > -NoArea;
    };
    return Turn(a, b, c, normal) > NoArea && std::ranges::none_of(outline, isInside);
}

}

vec3 Face::Normal() const
{
    vec3 sum(0.0f);
    // A fan from corner 0, in which the parts outside a concave outline cancel. A unit square sums
    // to length 2, twice its area; fewer than three corners leave zero.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return length(sum) > NoArea ? normalize(sum) : vec3(0.0f);
}

vec3 Face::Center() const
{
    vec3 sum(0.0f);
    for (const Corner& corner : corners) {
        sum += corner.position;
    }
    return sum / static_cast<float>(corners.size());
}

std::vector<std::size_t> Face::Triangles() const
{
    const vec3 normal = Normal();
    std::vector<vec3> outline;
    std::ranges::transform(corners, std::back_inserter(outline), &Corner::position);
    std::vector<std::size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);

    std::vector<std::size_t> triangles;
    for (std::size_t tip = 0; left.size() >= 3 && tip < left.size();) {
        if (!IsEar(outline, tip, normal)) {
            ++tip;
            continue;
        }
        triangles.insert(
            triangles.end(), {left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
        // The cut gave two corners new neighbours, so one that was refused may be an ear now. A
        // square gives 3, 0, 1 and then 3, 1, 2.
        tip = 0;
    }
    return triangles;
}

void Face::Paint(vec3 color)
{
    isPainted = true;
    for (Corner& corner : corners) {
        corner.color = color;
    }
}

void Mesh::AddFace(const std::vector<vec3>& points)
{
    Face face;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Of a run of repeated points the last stays, and a closing point equal to the first is
        // dropped.
        if (distance(points[i], points[(i + 1) % points.size()]) > SamePoint) {
            face.corners.push_back({points[i]});
        }
    }
    if (face.Normal() != vec3(0.0f)) {
        faces.push_back(std::move(face));
    }
}

void Mesh::Append(Mesh other)
{
    std::ranges::move(other.faces, std::back_inserter(faces));
    std::ranges::move(other.nodes, std::back_inserter(nodes));
}

void Mesh::Transform(const mat4& matrix)
{
    MovePoints([&](vec3 point) { return vec3(matrix * vec4(point, 1.0f)); });
    // Mirroring turns the winding inside out, so the corners are reversed below to keep the
    // normals outward.
    const bool flips = determinant(matrix) < 0.0f;
    for (Node& node : nodes) {
        node.placement = matrix * node.placement;
        // A mirrored socket still points and stands the same way; only its right cannot follow.
        node.placement[0] *= flips ? -1.0f : 1.0f;
    }
    if (flips) {
        for (Face& face : faces) {
            std::ranges::reverse(face.corners);
        }
    }
}

Bounds Mesh::GetBounds() const
{
    // Starting at a real corner keeps the origin out of the bounds of a shape that lies elsewhere.
    const vec3 first = faces.empty() ? vec3(0.0f) : faces[0].corners[0].position;
    Bounds bounds{first, first};
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            bounds.Include(corner.position);
        }
    }
    return bounds;
}

void MarkSolid(Mesh& shape)
{
    // Only the sameness of two numbers counts, so that models baked side by side may share the count.
    static std::atomic<int> next = 0;
    // Faces that shared a number still share one: -1, -1, 4 may become 10, 10, 11.
    std::map<int, int> renumbered;
    for (Face& face : shape.faces) {
        const auto [place, isNew] = renumbered.try_emplace(face.solid, 0);
        if (isNew) {
            place->second = next++;
        }
        face.solid = place->second;
    }
}

std::string MirroredName(std::string name)
{
    if (name.ends_with('R') || name.ends_with('L')) {
        name.back() = name.back() == 'R' ? 'L' : 'R';
    }
    return name;
}

glm::quat EulerRotation(vec3 degrees)
{
    const vec3 angles = radians(degrees);
    return angleAxis(angles.y, vec3(0, 1, 0)) * angleAxis(angles.x, vec3(1, 0, 0)) * angleAxis(angles.z, vec3(0, 0, 1));
}

glm::quat RotationBetween(vec3 from, vec3 to)
{
    return glm::quat(normalize(from), normalize(to));
}

}
