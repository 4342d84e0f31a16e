#pragma once

#include "engine/core/Codecs.h"

namespace Engine {

ENGINE_ENUM(RolloffMode, Logarithmic, Linear, Custom);

/// How a source's place in the world shows in its sound. Curves run from the listener (0) to `maxDistance` (1).
struct Spatial {
    /// 0 ignores the place; 1 is fully in the world.
    float blend = 0.0f;
    float dopplerLevel = 1.0f;
    /// In degrees: at 0 the sound comes from one point, at 180 from all around.
    float spread = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    RolloffMode rolloffMode = RolloffMode::Linear;
    /// Used by the custom roll-off.
    Curve volumeCurve;
    /// Takes the place of `blend` when it has keys.
    Curve blendCurve;

    [[nodiscard]] float GainAt(float distance) const;
    /// From -1 (left) to 1, for a source at this offset in the listener's own axes.
    [[nodiscard]] float PanAt(Vec3 offset) const;
    /// The change of pitch for a source that draws away at this speed.
    [[nodiscard]] float DopplerAt(float distance, float metresPerSecond) const;

    void Describe(Fields& fields);

private:
    [[nodiscard]] float BlendAt(float distance) const;
    [[nodiscard]] float RolloffAt(float distance) const;
};

}
