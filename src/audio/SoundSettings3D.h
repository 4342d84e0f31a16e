#pragma once

#include "engine/core/Asset.h"
#include "engine/sound/Spatial.h"

namespace VarnekAudio {

/// How far and from where a 3D sound is heard; effects share a few of these.
struct SoundSettings3D {
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    float blend = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    Engine::RolloffMode rolloffMode = Engine::RolloffMode::Linear;
    bool useCustomVolumeCurves = false;
    bool useCustomBlendCurves = false;
    Engine::Curve volumeCurve = Engine::Curve::Linear(1.0f, 0.0f);
    Engine::Curve blendCurve = Engine::Curve::Linear(1.0f, 0.0f);

    /// By its name in settings/audio/3d/.
    [[nodiscard]] static std::shared_ptr<SoundSettings3D> Load(const std::string& name);

    void Describe(Engine::Fields& fields);
    [[nodiscard]] Engine::Spatial ToSpatial() const;
};

}
