/*
 * Names the surfaces and maps them to footstep effects.
 */
#pragma once

#include "audio/SoundEffect.h"

namespace VarnekAudio {

ENGINE_ENUM(SurfaceType, Dirt, Grass, Wood, Water, Metal, BrownDirt, Tracks, CaveDirt);

struct FootstepSoundsData {
    std::map<SurfaceType, Engine::Asset<SoundEffect>> footstepSounds;

    /// Empty for a surface that has none.
    [[nodiscard]] Engine::Asset<SoundEffect> TryGetFootstepSounds(SurfaceType surfaceType) const
    {
        // Uses `find` because `operator[]` would insert an entry for a missing surface and cannot
        // be called on a const map.
        const auto found = footstepSounds.find(surfaceType);
        return found != footstepSounds.end() ? found->second : nullptr;
    }
};

}
