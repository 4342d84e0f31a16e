/*
 * Turns a source's distance, offset and speed into gain, pan and pitch. All three are weighted by
 * BlendAt, so a blend of 0 leaves the sound as it was recorded.
 */
#include "engine/sound/Spatial.h"

namespace Engine {

namespace {

constexpr float SpeedOfSound = 343.0f;
/// Anything faster was teleported.
constexpr float FastestTravel = 60.0f;
constexpr float AllAround = 180.0f;

}

float Spatial::GainAt(float distance) const
{
    // With a blend of 0.5 and a roll-off of 0.2 the gain is 0.6.
    return Lerp(1.0f, RolloffAt(distance), BlendAt(distance));
}

float Spatial::PanAt(Vec3 offset) const
{
    // Inside the minimum distance the sound closes in on the centre, so one's own steps don't jump from ear to ear.
    const float distance = glm::length(offset);
    const float side = offset.x / std::max(distance, minDistance);
    return side * BlendAt(distance) * (1.0f - spread / AllAround);
}

float Spatial::DopplerAt(float distance, float metresPerSecond) const
{
    if (std::abs(metresPerSecond) > FastestTravel) {
        return 1.0f;
    }
    // Drawing away at 34.3 gives 343 / 377.3, about 0.91. At the highest level, 5, an approach at
    // 60 still leaves 343 - 300 = 43 below the line, so the pitch stays positive.
    return SpeedOfSound / (SpeedOfSound + metresPerSecond * dopplerLevel * BlendAt(distance));
}

void Spatial::Describe(Fields& fields)
{
    fields.Optional("blend", blend).AtLeast(0.0).AtMost(1.0);
    fields.Optional("dopplerLevel", dopplerLevel).AtLeast(0.0).AtMost(5.0);
    fields.Optional("spread", spread).AtLeast(0.0).AtMost(AllAround);
    // Above zero, because PanAt and the curves divide by these distances.
    fields.Optional("minDistance", minDistance).AtLeast(0.01);
    fields.Optional("maxDistance", maxDistance).AtLeast(0.01);
    fields.Optional("rolloffMode", rolloffMode);
    fields.Optional("volumeCurve", volumeCurve);
    fields.Optional("blendCurve", blendCurve);
}

float Spatial::BlendAt(float distance) const
{
    return blendCurve.IsEmpty() ? blend : Clamp01(blendCurve.Evaluate(distance / maxDistance));
}

float Spatial::RolloffAt(float distance) const
{
    switch (rolloffMode) {
    // Beyond `maxDistance` the gain stops falling but is not zero: with 1 and 500 it stays at
    // 0.002.
    case RolloffMode::Logarithmic: return minDistance / std::max(std::min(distance, maxDistance), minDistance);
    case RolloffMode::Custom: return Clamp01(volumeCurve.Evaluate(distance / maxDistance));
    case RolloffMode::Linear: break;
    }
    return 1.0f - InverseLerp(minDistance, maxDistance, distance);
}

}
