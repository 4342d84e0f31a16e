#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace Bake {

using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// The renderer picks its shading by these names.
enum class Surface { Lit, Foliage, Emissive, Transparent, Glow };
inline constexpr std::array SurfaceNames = {"lit", "foliage", "emissive", "transparent", "glow"};

constexpr bool IsSeeThrough(Surface surface)
{
    return surface == Surface::Transparent || surface == Surface::Glow;
}

struct Corner {
    vec3 position;
    /// sRGB.
    vec3 color = vec3(1.0f);
};

/// A roughly flat polygon, wound so that the cross product of its edges points outward.
struct Face {
    std::vector<Corner> corners;
    bool isPainted = false;
    bool isSmooth = false;
    Surface surface = Surface::Lit;
    float opacity = 1.0f;
    /// The chain of bones that it follows.
    std::vector<std::string> bones = {};
    /// The shape that it bounds, one number for each that a recipe makes; none for a face of no shape.
    int solid = NoSolid;

    static constexpr int NoSolid = -1;

    /// Zero for a face without area.
    [[nodiscard]] vec3 Normal() const;
    [[nodiscard]] vec3 Center() const;
    /// Corner indices, three for each triangle. The face may be concave.
    [[nodiscard]] std::vector<std::size_t> Triangles() const;
    void Paint(vec3 color);
};

/// A bone or a socket, placed in the model's space.
struct Node {
    std::string name;
    std::string parent;
    bool isBone = false;
    mat4 placement = mat4(1.0f);
};

struct Bounds {
    vec3 min;
    vec3 max;

    void Include(vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    [[nodiscard]] vec3 Center() const { return (min + max) / 2.0f; }
    [[nodiscard]] vec3 Size() const { return max - min; }
    /// 0 at the bottom and 1 at the top.
    [[nodiscard]] float HeightShare(vec3 point) const { return (point.y - min.y) / glm::max(max.y - min.y, 1e-6f); }
};

/// Loose faces and nodes, in the game's axes.
struct Mesh {
    std::vector<Face> faces;
    std::vector<Node> nodes;

    /// Skips repeated points, and the whole face if it has no area.
    void AddFace(const std::vector<vec3>& points);
    void Append(Mesh other);
    void Transform(const mat4& matrix);
    [[nodiscard]] Bounds GetBounds() const;

    template <class Function>
    void MovePoints(Function newPosition)
    {
        for (Face& face : faces) {
            for (Corner& corner : face.corners) {
                corner.position = newPosition(corner.position);
            }
        }
    }
};

/// Numbers the faces of a shape as a solid of its own.
void MarkSolid(Mesh& shape);

/// "HandL" for "HandR" and the reverse; any other name stays.
std::string MirroredName(std::string name);

/// Degrees about Z, then X, then Y.
glm::quat EulerRotation(vec3 degrees);

/// The shortest turn from one direction to another.
glm::quat RotationBetween(vec3 from, vec3 to);

}
