#include "engine/render/Model.h"

namespace Engine {

namespace {

/// How far a limb may reach out of the rest pose, as a share of the model's largest side.
constexpr float PoseReach = 0.35f;

}

void Model::Describe(Fields& fields)
{
    fields.Optional("model", _asset);
    fields.Cloned(_assetOfNodeObjects);
    Renderer::Describe(fields);
}

void Model::AfterRead()
{
    _keptBounds.reset();
    RefreshNodes();
}

void Model::SetAsset(Asset<ModelAsset> asset)
{
    LeaveMerge();
    LeaveBlock();
    _asset = std::move(asset);
    _keptBounds.reset();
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
    // Each view and each test of what is seen asks for it, and it moves only with the objects of its nodes, or with
    // its own where a node has none; a skin's joints are the objects of another node.
    if (!_asset->HasSkins()) {
        // Asked first, for it notes the poses every time.
        const bool hasMoved = HasMovedSinceBounds();
        if (hasMoved || !_keptBounds) {
            _keptBounds = BoundsOfNodes();
        }
        if (hasMoved || !Block()) {
            KeepInBlockTillMoved();
        }
        return *_keptBounds;
    }
    return BoundsOfNodes();
}

bool Model::HasMovedSinceBounds() const
{
    const std::vector<Handle<SceneObject>>& objects = NodeObjects();
    _posesOfBounds.resize(objects.size());
    bool hasMoved = false;
    for (size_t index = 0; index < objects.size(); ++index) {
        const SceneObject* object = objects[index].Get();
        const SceneObject& mover = object ? *object : Host();
        const std::pair pose(&mover, mover.PoseVersion());
        hasMoved = hasMoved || _posesOfBounds[index] != pose;
        _posesOfBounds[index] = pose;
    }
    return hasMoved;
}

// Asking for the box is what views do to the renderers that no block keeps, so it is where a model goes back into one.
void Model::KeepInBlockTillMoved() const
{
    if (!MayKeepInBlock()) {
        return;
    }
    std::vector<const SceneObject*> movers;
    for (const auto& [mover, pose] : _posesOfBounds) {
        movers.push_back(mover);
    }
    const_cast<Model*>(this)->KeepInBlock(*_keptBounds, movers);
}

Bounds Model::BoundsOfNodes() const
{
    Bounds bounds;
    for (int index = 0; index < std::ssize(_asset->nodes); ++index) {
        const ModelNode& node = _asset->nodes[index];
        if (node.skin) {
            // It follows the first joint, which a clip or a timeline may carry far from the object. Drawing finds a
            // closer box from all the joints, but what the game asks of visibility stays with this one.
            const Bounds& atRest = node.mesh->LocalBounds();
            const Vec3 size = atRest.Size();
            const Mat4 root = JointMatrixOf(*node.skin, 0);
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
        if (!node.mesh || !IsShown(index)) {
            continue;
        }
        if (node.skin) {
            SubmitSkinned(index, sink);
        } else {
            sink.Add(*node.mesh, WorldMatrixOf(index));
        }
    }
}

bool Model::CanBeMerged() const
{
    return _asset && _asset->clips.empty() && !FindMaterial() && CastsShadow() && !ShowsThroughObstacles()
        && !IsBulky();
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
    _posedJoints.clear();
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

Mat4 Model::JointMatrixOf(const Skin& skin, size_t joint) const
{
    return WorldMatrixOf(skin.joints[joint]) * skin.inverseBindMatrices[joint];
}

// The vertex shader poses the figure in each pass, from the joints alone; a model is read only if the shader takes all
// of its joints.
void Model::SubmitSkinned(int node, IMeshSink& sink)
{
    const ModelNode& source = _asset->nodes[node];
    const Skin& skin = *source.skin;
    std::vector<JointPose>& joints = _posedJoints[node];
    joints.resize(skin.joints.size());
    Bounds bounds;
    for (size_t joint = 0; joint < skin.joints.size(); ++joint) {
        const Mat4 matrix = JointMatrixOf(skin, joint);
        joints[joint] = glm::transpose(glm::mat4x3(matrix));
        bounds.Include(skin.jointBounds[joint].Transformed(matrix));
    }
    sink.AddSkinned(*source.mesh, joints, bounds);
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
