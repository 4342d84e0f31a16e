/*
 * Splits faces into triangles with a normal at each corner. A first pass gathers the normals of
 * all smooth faces by position, and must finish before the second pass shades any corner. Each
 * triangle points back to its face, so the given faces must outlive the result.
 */
#include "bake/models/Triangles.h"

#include <map>

namespace Bake {

namespace {

/// The cosine of the sharpest angle that is still shaded as round.
constexpr float CreaseLimit = 0.45f;

using Cell = std::array<int, 3>;

// Corners closer than the grid of 1/2000 usually share a cell; the added fraction keeps its
// borders off round coordinates such as 0.
Cell CellOf(vec3 position)
{
    const glm::ivec3 cell = floor(position * 2000.0f + 0.437f);
    return {cell.x, cell.y, cell.z};
}

vec3 SmoothNormal(vec3 own, const std::vector<vec3>& around)
{
    vec3 sum(0.0f);
    for (const vec3& normal : around) {
        // Leaves out normals more than about 63 degrees from the face's own, which keeps hard
        // edges sharp.
        sum += dot(normal, own) > CreaseLimit ? normal : vec3(0.0f);
    }
    return normalize(sum);
}

}

std::vector<Triangle> Triangulate(const std::vector<Face>& faces)
{
    std::map<Cell, std::vector<vec3>> smoothNormals;
    for (const Face& face : faces) {
        for (std::size_t i = 0; face.isSmooth && i < face.corners.size(); ++i) {
            smoothNormals[CellOf(face.corners[i].position)].push_back(face.Normal());
        }
    }

    std::vector<Triangle> triangles;
    for (const Face& face : faces) {
        const vec3 normal = face.Normal();
        const auto shaded = [&](std::size_t index) {
            const Corner& corner = face.corners[index];
            return ShadedCorner{
                corner, face.isSmooth ? SmoothNormal(normal, smoothNormals[CellOf(corner.position)]) : normal};
        };
        const auto indices = face.Triangles();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            triangles.push_back({{shaded(indices[i]), shaded(indices[i + 1]), shaded(indices[i + 2])}, &face});
        }
    }
    return triangles;
}

}
