#pragma once

#include "engine/render/Model.h"

namespace Engine {

/// A model's bone objects, and the clips that can be played on them.
class Skeleton {
public:
    /// One pose for each bone.
    using Pose = std::vector<BonePose>;

    /// A clip whose tracks have been matched to the bones.
    struct BoundClip {
        const AnimationClip* clip = nullptr;
        /// One for each bone; null where the clip leaves it at rest.
        std::vector<const BoneTrack*> tracks;
    };

    /// Clips are looked for in the model, and then in each library.
    Skeleton(Model& model, std::vector<Asset<ModelAsset>> libraries);

    /// False once the model is gone, or shows another asset.
    [[nodiscard]] bool IsCurrent() const { return _model && _model->GetAsset() == _sources.front(); }
    /// Whether it, or its shadow, may be on the screen.
    [[nodiscard]] bool MayBeSeen() const;
    [[nodiscard]] const Pose& RestPose() const { return _rest; }
    /// Which bones are the named ones or below them; all of them for no names.
    [[nodiscard]] std::vector<bool> MaskOf(std::span<const std::string> names) const;

    /// Null for an unknown clip, which is logged once.
    [[nodiscard]] const BoundClip* FindClip(const std::string& name);
    [[nodiscard]] BonePose Sample(const BoundClip& clip, size_t bone, float time) const;
    /// Leaves alone the bones that no clip has moved so far, so that code may turn those.
    void Apply(const Pose& pose) const;

private:
    [[nodiscard]] BoundClip Bind(const AnimationClip& clip);

    Handle<Model> _model;
    std::vector<Asset<ModelAsset>> _sources;
    Pose _rest;
    /// Empty for a bone that no clip moves.
    std::vector<Handle<SceneObject>> _movedBones;
    std::map<std::string, BoundClip> _clips;
};

}
