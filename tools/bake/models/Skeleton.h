#pragma once

#include "bake/models/Mesh.h"

#include <optional>

namespace Bake {

/// A place relative to a parent.
struct Placement {
    vec3 position = vec3(0.0f);
    glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    vec3 scale = vec3(1.0f);

    /// Where a child's placement is in this one's parent. Scale is left out of it.
    Placement operator*(const Placement& child) const;
};

/// One placement for each joint.
using Pose = std::vector<Placement>;

/// The bones and sockets of a model, parents first. At rest no bone is turned.
class Skeleton {
public:
    struct Joint {
        std::string name;
        std::optional<std::size_t> parent;
        bool isBone;
    };

    /// How much each of four bones moves a point.
    struct Influence {
        std::array<std::uint8_t, 4> joints = {};
        vec4 weights = vec4(0.0f);
    };

    /// With any bone, or if it is to move, everything hangs on an added first bone, "Root".
    Skeleton(const std::vector<Node>& nodes, bool isAnimated);

    [[nodiscard]] const std::vector<Joint>& Joints() const { return _joints; }
    [[nodiscard]] const Pose& Rest() const { return _rest; }
    /// Bones come before sockets.
    [[nodiscard]] std::size_t BoneCount() const;
    [[nodiscard]] std::optional<std::size_t> Find(std::string_view name) const;
    [[nodiscard]] Placement InModel(const Pose& pose, std::size_t joint) const;
    [[nodiscard]] Influence InfluenceAt(vec3 point, const std::vector<std::string>& chain) const;

    /// The last bone of the limb that ends in this bone or socket; nothing unless it has two bones above it.
    [[nodiscard]] std::optional<std::size_t> LimbEnd(std::size_t joint) const;
    /// Bends that limb to bring the joint as near to the target as it can, and turns its end to match if `isTurned`.
    void Reach(Pose& pose, std::size_t joint, const Placement& target, bool isTurned) const;

private:
    void Add(const Node& node);
    [[nodiscard]] std::size_t BoneNamed(const std::string& name) const;
    void TurnInModel(Pose& pose, std::size_t joint, glm::quat turn) const;

    std::vector<Joint> _joints;
    Pose _rest;
};

}
