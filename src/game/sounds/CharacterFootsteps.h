#pragma once

#include "audio/FootstepSoundsData.h"
#include "game/Prelude.h"

namespace Engine {
class Collider;
}

namespace Dustreach {

/// Marks a trigger volume on the FootstepSurface layer.
class FootstepsSurfaceId final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("surfaceType", _surfaceType); }

    [[nodiscard]] SurfaceType Surface() const { return _surfaceType; }

private:
    SurfaceType _surfaceType = SurfaceType::Dirt;
};

/// Sounds the character's steps by the ground under it, which is dirt where nothing else is marked. It goes beside the
/// character's collider.
class CharacterFootsteps final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("surfaceLayerMask", _surfaceLayerMask); }

    /// A foot has come down.
    void PlayFootstep();

private:
    void OnCreate() override;
    void HandleTriggerTouched(const Collider& trigger);
    void HandleTriggerExited(const Collider& trigger);

    LayerMask _surfaceLayerMask = LayerMask::Of({"FootstepSurface"});
    SurfaceType _surface = SurfaceType::Dirt;
    /// Kept over a surface that has no sound of its own.
    Asset<SoundEffect> _footstep;
};

}
