#include "bake/models/HiddenFaces.h"

#include <algorithm>
#include <map>
#include <set>

namespace Bake {

namespace {

/// How far a point must lie within every side of a shape to count as inside it, and how far a corner of a convex
/// shape may stand out of the plane of one of its faces: faces are only roughly flat.
constexpr float Margin = 1e-4f;
/// Corners closer than this are the same corner, for telling whether a shape is closed.
constexpr float Weld = 1e-4f;

struct Plane {
    vec3 normal;
    float offset;

    [[nodiscard]] float Height(vec3 point) const { return dot(normal, point) - offset; }
};

struct Solid {
    std::vector<std::size_t> faces;
    std::vector<Plane> planes;
    Bounds bounds;
};

bool HidesWhatIsInside(const Face& face)
{
    return face.surface == Surface::Lit || face.surface == Surface::Emissive;
}

using WeldedPoint = std::array<long, 3>;

WeldedPoint Welded(vec3 point)
{
    const vec3 scaled = glm::round(point / Weld);
    return {static_cast<long>(scaled.x), static_cast<long>(scaled.y), static_cast<long>(scaled.z)};
}

/// Every edge of a closed shape, wound outward, is met by the same edge the other way round.
bool IsClosed(const std::vector<Face>& faces, const std::vector<std::size_t>& members)
{
    std::map<std::pair<WeldedPoint, WeldedPoint>, int> edges;
    for (const std::size_t member : members) {
        const auto& corners = faces[member].corners;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const WeldedPoint from = Welded(corners[corner].position);
            const WeldedPoint to = Welded(corners[(corner + 1) % corners.size()].position);
            if (from != to) {
                ++edges[{from, to}];
            }
        }
    }
    return std::ranges::all_of(edges, [&](const auto& edge) {
        const auto reverse = edges.find({edge.first.second, edge.first.first});
        return reverse != edges.end() && reverse->second == edge.second;
    });
}

/// A shape that can hide faces inside it: closed, convex, opaque and still.
std::optional<Solid> Occluder(const std::vector<Face>& faces, const std::vector<std::size_t>& members)
{
    Solid solid{members, {}, {faces[members[0]].corners[0].position, faces[members[0]].corners[0].position}};
    for (const std::size_t member : members) {
        const Face& face = faces[member];
        if (!HidesWhatIsInside(face) || face.opacity < 1.0f || face.corners.size() < 3) {
            return std::nullopt;
        }
        const vec3 normal = face.Normal();
        solid.planes.push_back({normal, dot(normal, face.Center())});
        for (const Corner& corner : face.corners) {
            solid.bounds.Include(corner.position);
        }
    }
    for (const std::size_t member : members) {
        for (const Corner& corner : faces[member].corners) {
            if (std::ranges::any_of(
                    solid.planes, [&](const Plane& plane) { return plane.Height(corner.position) > Margin; })) {
                return std::nullopt;
            }
        }
    }
    if (!IsClosed(faces, members)) {
        return std::nullopt;
    }
    return solid;
}

bool IsInside(const Face& face, const Solid& solid)
{
    return std::ranges::all_of(face.corners, [&](const Corner& corner) {
        const vec3 point = corner.position;
        return glm::all(glm::greaterThan(point, solid.bounds.min)) && glm::all(glm::lessThan(point, solid.bounds.max))
            && std::ranges::all_of(solid.planes, [&](const Plane& plane) { return plane.Height(point) < -Margin; });
    });
}

}

void RemoveHiddenFaces(Mesh& mesh)
{
    if (std::ranges::any_of(mesh.faces, [](const Face& face) { return !face.bones.empty(); })) {
        return;
    }
    std::map<int, std::vector<std::size_t>> shapes;
    for (std::size_t index = 0; index < mesh.faces.size(); ++index) {
        if (mesh.faces[index].solid != Face::NoSolid) {
            shapes[mesh.faces[index].solid].push_back(index);
        }
    }
    std::vector<std::pair<int, Solid>> occluders;
    for (const auto& [number, members] : shapes) {
        if (auto solid = Occluder(mesh.faces, members)) {
            occluders.emplace_back(number, std::move(*solid));
        }
    }
    if (occluders.empty()) {
        return;
    }
    std::vector<Face> seen;
    seen.reserve(mesh.faces.size());
    for (Face& face : mesh.faces) {
        // Foliage sways in the wind, and might sway out.
        const bool isHidden = !face.isSmooth && face.surface != Surface::Foliage
            && std::ranges::any_of(occluders,
                [&](const auto& occluder) { return occluder.first != face.solid && IsInside(face, occluder.second); });
        if (!isHidden) {
            seen.push_back(std::move(face));
        }
    }
    mesh.faces = std::move(seen);
}

}
