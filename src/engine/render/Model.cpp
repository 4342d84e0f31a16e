#include "engine/render/Model.h"

namespace Engine {

namespace {

/// How far a limb may reach out of the rest pose, as a share of the model's largest side.
constexpr float PoseReach = 0.35f;

/// Moves the rest pose's vertices with their joints, and returns the box around them. A vertex's joints are blended
/// into one matrix before it is moved, and a joint's bottom row, which is always the same, is left out.
Bounds PoseVertices(
    std::span<const Vertex> rest, const Skin& skin, std::span<const glm::mat4x3> joints, std::span<Vertex> posed)
{
    Bounds bounds;
    for (size_t index = 0; index < rest.size(); ++index) {
        const VertexWeights& vertex = skin.weights[index];
        glm::mat4x3 blend = joints[vertex.joints[0]];
        if (vertex.weights[0] != 1.0f) {
            blend *= vertex.weights[0];
            for (int slot = 1; slot < 4; ++slot) {
                if (const float weight = vertex.weights[slot]; weight > 0.0f) {
                    blend += joints[vertex.joints[slot]] * weight;
                }
            }
        }
        posed[index].position = blend * Vec4(rest[index].position, 1.0f);
        posed[index].normal = glm::mat3(blend) * rest[index].normal;
        bounds.Include(posed[index].position);
    }
    return bounds;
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
    _posedNodes.clear();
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
    PosedNode& posed = _posedNodes[node];
    if (!posed.mesh) {
        posed.mesh = source.mesh->Copy();
    }
    _joints.clear();
    for (size_t joint = 0; joint < source.skin->joints.size(); ++joint) {
        _joints.emplace_back(WorldMatrixOf(source.skin->joints[joint]) * source.skin->inverseBindMatrices[joint]);
    }
    // A figure that stands still, or is drawn twice in a frame, keeps its vertices and sends none to the GPU.
    if (_joints != posed.joints) {
        posed.joints = _joints;
        posed.mesh->SetLocalBounds(
            PoseVertices(source.mesh->Vertices(), *source.skin, _joints, posed.mesh->EditVertices()));
    }
    return *posed.mesh;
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
