#pragma once

#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace Engine {

/// Draws a baked model: `"Model": "models/props/barrel"`.
///
/// Its bones, sockets and moving parts are child objects of their own names, which content can attach things to and an
/// animator moves. A part whose object is inactive is hidden.
class Model : public Renderer {
public:
    void Describe(Fields& fields) override;
    void AfterRead() override;

    [[nodiscard]] const Asset<ModelAsset>& GetAsset() const { return _asset; }
    /// Shows another model, or none. What is attached to a bone that both have stays attached.
    void SetAsset(Asset<ModelAsset> asset);
    /// The object of a bone, socket or part; null when the model has none of that name.
    [[nodiscard]] SceneObject* FindNode(std::string_view name) const;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(IMeshSink& sink) override;
    [[nodiscard]] bool CanBeMerged() const override;

protected:
    /// Makes the objects of the model's nodes, where they are missing.
    virtual void BuildNodeObjects();
    /// The object that moves a node; null when the node stays at rest in its parent.
    [[nodiscard]] virtual SceneObject* FindObjectFor(const ModelNode& node, SceneObject* parentObject) const;
    void OnHierarchyChanged() override;

private:
    void RefreshNodes();
    [[nodiscard]] const std::vector<Handle<SceneObject>>& NodeObjects() const;
    [[nodiscard]] Mat4 WorldMatrixOf(int node) const;
    /// Whether an object that its nodes follow has moved since the box was kept, or was swapped; it notes their poses.
    [[nodiscard]] bool HasMovedSinceBounds() const;
    [[nodiscard]] Bounds BoundsOfNodes() const;
    /// For a model without skins, once its box is kept.
    void KeepInBlockTillMoved() const;
    [[nodiscard]] bool IsShown(int node) const;
    [[nodiscard]] Mat4 JointMatrixOf(const Skin& skin, size_t joint) const;
    void SubmitSkinned(int node, IMeshSink& sink);

    Asset<ModelAsset> _asset;
    Asset<ModelAsset> _assetOfNodeObjects;
    mutable std::vector<Handle<SceneObject>> _nodeObjects;
    /// The joints of each skinned node, kept from frame to frame, for the sink holds on to them until the frame is
    /// drawn.
    std::map<int, std::vector<JointPose>> _posedJoints;
    /// `WorldBounds` of a model without skins, as of the poses of the objects that its nodes follow.
    mutable std::optional<Bounds> _keptBounds;
    mutable std::vector<std::pair<const SceneObject*, std::uint32_t>> _posesOfBounds;
};

/// A piece of clothing. It has no bones of its own, and follows those of the nearest `Model` above it, by name.
class ModelPiece final : public Model {
public:
    [[nodiscard]] bool ShowsThroughObstacles() const override;
    [[nodiscard]] bool CanBeMerged() const override { return false; }

private:
    void BuildNodeObjects() override {}
    [[nodiscard]] SceneObject* FindObjectFor(const ModelNode& node, SceneObject* parentObject) const override;
    [[nodiscard]] const Model* FindWearer() const;
};

}
