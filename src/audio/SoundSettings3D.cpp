/*
 * Reads a sound's 3D settings from a content file, with bounds on the numbers, and turns them into
 * the engine's Spatial form.
 */
#include "audio/SoundSettings3D.h"

namespace VarnekAudio {

using namespace Engine;

std::shared_ptr<SoundSettings3D> SoundSettings3D::Load(const std::string& name)
{
    return std::make_shared<SoundSettings3D>(Content::Read<SoundSettings3D>("settings/audio/3d/" + name));
}

void SoundSettings3D::Describe(Fields& fields)
{
    fields.Optional("dopplerLevel", dopplerLevel).AtLeast(0.0).AtMost(5.0);
    fields.Optional("spread", spread).AtLeast(0.0).AtMost(180.0);
    fields.Optional("blend", blend).AtLeast(0.0).AtMost(1.0);
    fields.Optional("minDistance", minDistance).AtLeast(0.01);
    fields.Optional("maxDistance", maxDistance).AtLeast(0.01);
    fields.Optional("rolloffMode", rolloffMode);
    fields.Optional("useCustomVolumeCurves", useCustomVolumeCurves);
    fields.Optional("useCustomBlendCurves", useCustomBlendCurves);
    fields.Optional("volumeCurve", volumeCurve);
    fields.Optional("blendCurve", blendCurve);
}

// The custom flag wins over rolloffMode: with useCustomVolumeCurves set and rolloffMode at Linear,
// the result is Custom. The volume curve is passed on either way, while the blend curve gives way
// to a default Curve unless its own flag is set.
Spatial SoundSettings3D::ToSpatial() const
{
    return {
        .blend = blend,
        .dopplerLevel = dopplerLevel,
        .spread = spread,
        .minDistance = minDistance,
        .maxDistance = maxDistance,
        .rolloffMode = useCustomVolumeCurves ? RolloffMode::Custom : rolloffMode,
        .volumeCurve = volumeCurve,
        .blendCurve = useCustomBlendCurves ? blendCurve : Curve(),
    };
}

}
