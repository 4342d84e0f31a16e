#include "engine/render/Model.h"

namespace Engine {

namespace {

/// How far a limb may reach out of the rest pose, as a share of the model's largest side.
constexpr float PoseReach = 0.35f;

void PoseVertices(std::span<const Vertex> rest, const Skin& skin, std::span<const Mat4> joints, std::span<Vertex> posed)
{
    for (size_t index = 0; index < rest.size(); ++index) {
        const VertexWeights& vertex = skin.weights[index];
        Vec4 position;
        Vec4 normal;
        for (int slot = 0; slot < 4; ++slot) {
            if (const float weight = vertex.weights[slot]; weight > 0.0f) {
                const Mat4& joint = joints[vertex.joints[slot]];
                position += joint * Vec4(rest[index].position, 1.0f) * weight;
                normal += joint * Vec4(rest[index].normal, 0.0f) * weight;
            }
        }
        posed[index].position = position;
        posed[index].normal = normal;
    }
}

}

void Model::Describe(Fields& fields)
{
    fields.Optional("model", _asset);
    fields.Cloned(_assetOfNodeObjects);
    Renderer::Describe(fields);
}

void Model::AfterRead()
{
    RefreshNodes();
}

void Model::SetAsset(Asset<ModelAsset> asset)
{
    LeaveMerge();
    _asset = std::move(asset);
    RefreshNodes();
}

SceneObject* Model::FindNode(std::string_view name) const
{
    const ModelNode* node = _asset ? _asset->FindNode(name) : nullptr;
    return node ? NodeObjects()[node - _asset->nodes.data()].Get() : nullptr;
}

Bounds Model::WorldBounds() const
{
    if (!_asset) {
        return {};
    }
    Bounds bounds;
    for (int index = 0; index < std::ssize(_asset->nodes); ++index) {
        const ModelNode& node = _asset->nodes[index];
        if (node.skin) {
            // It follows the first joint, which a clip or a timeline may carry far from the object.
            const Bounds& atRest = node.mesh->LocalBounds();
            const Vec3 size = atRest.Size();
            const Mat4 root = WorldMatrixOf(node.skin->joints[0]) * node.skin->inverseBindMatrices[0];
            bounds.Include(atRest.Grown(PoseReach * std::max({size.x, size.y, size.z, 1.0f})).Transformed(root));
        } else if (node.mesh) {
            bounds.Include(node.mesh->LocalBounds().Transformed(WorldMatrixOf(index)));
        }
    }
    return bounds;
}

void Model::Submit(IMeshSink& sink)
{
    for (int index = 0; _asset && index < std::ssize(_asset->nodes); ++index) {
        const ModelNode& node = _asset->nodes[index];
        if (node.mesh && IsShown(index)) {
            sink.Add(node.skin ? PosedMesh(index) : *node.mesh, node.skin ? Mat4() : WorldMatrixOf(index));
        }
    }
}

bool Model::CanBeMerged() const
{
    return _asset && _asset->clips.empty() && !FindMaterial() && CastsShadow() && !ShowsThroughObstacles();
}

void Model::BuildNodeObjects()
{
    if (_asset->IsStill()) {
        return;
    }
    std::vector<SceneObject*> objects;
    for (const ModelNode& node : _asset->nodes) {
        SceneObject* parent = node.parent == ModelNode::NoParent ? &Host() : objects[node.parent];
        SceneObject* existing = parent->FindChild(node.name);
        SceneObject& object = existing ? *existing : SceneObject::Create(node.name, parent);
        object.SetLocalPosition(node.rest.position);
        object.SetLocalRotation(node.rest.rotation);
        object.SetLocalScale(node.rest.scale);
        objects.push_back(&object);
    }
}

SceneObject* Model::FindObjectFor(const ModelNode& node, SceneObject* parentObject) const
{
    return parentObject && !_asset->IsStill() ? parentObject->FindChild(node.name) : nullptr;
}

void Model::OnHierarchyChanged()
{
    Renderer::OnHierarchyChanged();
    _nodeObjects.clear();
}

void Model::RefreshNodes()
{
    if (_asset == _assetOfNodeObjects) {
        return;
    }
    _assetOfNodeObjects = _asset;
    _nodeObjects.clear();
    _posedMeshes.clear();
    if (_asset) {
        BuildNodeObjects();
    }
}

const std::vector<Handle<SceneObject>>& Model::NodeObjects() const
{
    if (_nodeObjects.empty()) {
        for (const ModelNode& node : _asset->nodes) {
            SceneObject* parent = node.parent == ModelNode::NoParent ? &Host() : _nodeObjects[node.parent].Get();
            _nodeObjects.emplace_back(FindObjectFor(node, parent));
        }
    }
    return _nodeObjects;
}

Mat4 Model::WorldMatrixOf(int node) const
{
    if (const SceneObject* object = NodeObjects()[node].Get()) {
        return object->WorldMatrix();
    }
    const ModelNode& source = _asset->nodes[node];
    if (source.parent == ModelNode::NoParent) {
        return Host().WorldMatrix() * source.restMatrix;
    }
    return WorldMatrixOf(source.parent) * Compose(source.rest.position, source.rest.rotation, source.rest.scale);
}

bool Model::IsShown(int node) const
{
    const SceneObject* object = NodeObjects()[node].Get();
    return !object || object->IsActiveInHierarchy();
}

// Skinning is done here, once, rather than in the vertex shader of each pass: the meshes are small, and a software
// renderer is slow at looking up matrices.
Mesh& Model::PosedMesh(int node)
{
    const ModelNode& source = _asset->nodes[node];
    Ref<Mesh>& posed = _posedMeshes[node];
    if (!posed) {
        posed = source.mesh->Copy();
    }
    std::vector<Mat4> joints;
    for (size_t joint = 0; joint < source.skin->joints.size(); ++joint) {
        joints.push_back(WorldMatrixOf(source.skin->joints[joint]) * source.skin->inverseBindMatrices[joint]);
    }
    PoseVertices(source.mesh->Vertices(), *source.skin, joints, posed->EditVertices());
    return *posed;
}

bool ModelPiece::ShowsThroughObstacles() const
{
    const Model* wearer = FindWearer();
    return wearer && wearer->ShowsThroughObstacles();
}

SceneObject* ModelPiece::FindObjectFor(const ModelNode& node, SceneObject*) const
{
    const Model* wearer = FindWearer();
    return wearer && !node.mesh ? wearer->FindNode(node.name) : nullptr;
}

const Model* ModelPiece::FindWearer() const
{
    return Host().Parent() ? Host().Parent()->FindInParents<Model>() : nullptr;
}

}
