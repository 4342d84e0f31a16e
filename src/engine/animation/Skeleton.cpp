/*
 * Matches clips to a model's bones by name, samples them and writes the result to the bone
 * objects. Everything is indexed by the node order of the model's own asset: the rest pose, the
 * masks, the bound tracks and the moved bones. `FindClip` binds a clip on first request, and that
 * also marks the bones that `Apply` may write from then on.
 */
#include "engine/animation/Skeleton.h"

#include "engine/render/Camera.h"

namespace Engine {

Skeleton::Skeleton(Model& model, std::vector<Asset<ModelAsset>> libraries)
    : _model(model)
    , _sources(std::move(libraries))
{
    // The model's own asset must be in front: its clips win over a library's of the same name, and
    // the bone order is taken from it.
    _sources.insert(_sources.begin(), model.GetAsset());
    for (const ModelNode& node : model.GetAsset()->nodes) {
        _rest.push_back(node.rest);
    }
    _movedBones.resize(_rest.size());
}

bool Skeleton::MayBeSeen() const
{
    // Enough for a long shadow, and for what the camera will still move in this frame.
    constexpr float Margin = 4.0f;
    if (!Camera::Main() || _model->IsOnScreenCanvas()) {
        return true;
    }
    const SceneObject& host = _model->Host();
    Bounds bounds = _sources.front()->bounds.Transformed(host.WorldMatrix());
    bounds.Include(host.Position());
    return Camera::AnySees(bounds.Grown(Margin), host.GetLayer());
}

std::vector<bool> Skeleton::MaskOf(std::span<const std::string> names) const
{
    std::vector<bool> mask;
    for (const ModelNode& node : _sources.front()->nodes) {
        const bool isNamed = std::ranges::find(names, node.name) != names.end();
        // Looks up the parent's entry in the mask built so far, so it relies on parents standing
        // before their children among the nodes.
        mask.push_back(names.empty() || isNamed || (node.parent != ModelNode::NoParent && mask[node.parent]));
    }
    return mask;
}

const Skeleton::BoundClip* Skeleton::FindClip(const std::string& name)
{
    // A failed search leaves an entry too, which is why the error is logged once. Entries in a map
    // stay where they are as others are added, so pointers handed out earlier remain valid.
    const auto [entry, isNew] = _clips.try_emplace(name);
    if (isNew) {
        const auto source = std::ranges::find_if(_sources, [&](const auto& asset) { return asset->FindClip(name); });
        if (source != _sources.end()) {
            entry->second = Bind(*(*source)->FindClip(name));
        } else {
            Log::Error("{}: {} has no clip \"{}\"", _model->Host().Path(), _sources.front().Name(), name);
        }
    }
    return entry->second.clip ? &entry->second : nullptr;
}

Skeleton::BoundClip Skeleton::Bind(const AnimationClip& clip)
{
    const ModelAsset& model = *_sources.front();
    BoundClip bound{&clip, std::vector<const BoneTrack*>(_rest.size())};
    for (const BoneTrack& track : clip.tracks) {
        // A track for a bone that this model lacks is passed over, so a library's clip may have
        // more bones than the model.
        if (const ModelNode* node = model.FindNode(track.bone)) {
            const auto bone = static_cast<size_t>(node - model.nodes.data());
            bound.tracks[bone] = &track;
            // Adds up over all the clips bound so far and is not cleared, so a bone that one clip
            // moves goes back to rest under another that has no track for it.
            _movedBones[bone] = _model->FindNode(track.bone);
        }
    }
    return bound;
}

BonePose Skeleton::Sample(const BoundClip& clip, size_t bone, float time) const
{
    const BoneTrack* track = clip.tracks[bone];
    return track ? track->Sample(time, _rest[bone]) : _rest[bone];
}

void Skeleton::Apply(const Pose& pose) const
{
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        if (SceneObject* object = _movedBones[bone].Get()) {
            object->SetLocalPosition(pose[bone].position);
            object->SetLocalRotation(pose[bone].rotation);
            object->SetLocalScale(pose[bone].scale);
        }
    }
}

}
