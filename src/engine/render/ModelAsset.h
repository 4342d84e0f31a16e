#pragma once

#include "engine/render/AnimationClip.h"
#include "engine/render/Mesh.h"

namespace Engine {

class IMeshSink;

struct Skin {
    /// Indices of nodes.
    std::vector<int> joints;
    std::vector<Mat4> inverseBindMatrices;
    /// For each joint, the box around the vertices that it moves, in the rest pose. Moved with its joint, it still
    /// holds them in any pose, and together they hold the figure.
    std::vector<Bounds> jointBounds;
};

/// A bone, a socket or a part of a model.
struct ModelNode {
    static constexpr int NoParent = -1;

    std::string name;
    int parent = NoParent;
    BonePose rest;
    /// The rest pose in the model's space.
    Mat4 restMatrix;
    Ref<Mesh> mesh;
    std::optional<Skin> skin;
};

/// The contents of a glTF file, used as an `Asset<ModelAsset>` and named by its path without ".glb":
/// "models/props/barrel".
struct ModelAsset {
    [[nodiscard]] static std::shared_ptr<ModelAsset> Load(const std::string& name);

    /// Both are null when there is none of that name.
    [[nodiscard]] const ModelNode* FindNode(std::string_view name) const;
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;
    /// Hands over its meshes in the rest pose.
    void SubmitAtRest(IMeshSink& sink, const Mat4& transform) const;
    /// One mesh with no bones, sockets or clips.
    [[nodiscard]] bool IsStill() const { return nodes.size() == 1 && clips.empty(); }
    [[nodiscard]] bool HasSkins() const
    {
        return std::ranges::any_of(nodes, [](const ModelNode& node) { return static_cast<bool>(node.skin); });
    }

    /// Parents come before their children, and no two have one name.
    std::vector<ModelNode> nodes;
    std::vector<AnimationClip> clips;
    /// In the rest pose.
    Bounds bounds;
};

}
